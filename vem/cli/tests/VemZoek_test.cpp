// vem-zoek run as a user runs it, on the sample program folder, against what the search
// window lists and saves for the same selection.

#include "cli/tests/RunVemZoek.h"
#include "models/EducationsModel.h"
#include "rules/classification/Decode.h"
#include "rules/settings/Options.h"
#include "rules/text/Text.h"
#include "search/frmZoeken.h"
#include "shell/MDIVEM.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One selection, as command-line options and as what the user does in the window.
struct Selection {
    const char* naam;
    QStringList opties;           // besides --formaat
    std::vector<int> niveaus;     // entries of the level list to click (Ctrl for the others)
    QString knoop;                // code of the tree node to click; empty: the root
    QString filter;               // typed into the filter box
    bool accentenNegeren = false; // the window's option "Accenten negeren"
    bool utf8 = false;            // the window's option "Opslaan in UTF-8"
    bool conversies = false;      // the window's option "Conversies tonen"
};

const Selection kSelecties[] = {
    {"everything", {}, {0}, "", ""},
    {"one level", {"--niveau", "3"}, {3}, "", ""},
    {"two levels together", {"--niveau", "31,41"}, {4, 8}, "", ""},
    {"two words, one with capitals", {"LERAAR", "wiskunde"}, {0}, "", "LERAAR wiskunde"},
    {"a sub-level under a subsector", {"--niveau", "42", "--knoop", "12"}, {9}, "12", ""},
    {"a rubriek with a pattern word", {"--knoop", "0611", "basis*wijs"}, {0}, "0611", "basis*wijs"},
    {"a sector with a digit pattern", {"--knoop", "10", "--niveau", "4", "#"}, {7}, "10", "#"},
    {"accents ignored", {"--accenten-negeren", "FINANCIEN"}, {0}, "", "FINANCIEN", true},
    {"in UTF-8", {"--utf8", "financi\xC3\xABn"}, {0}, "", QString::fromUtf8("financi\xC3\xABn"), false, true},
    {"an old code with the conversions", {"--conversies", "3381"}, {0}, "", "3381", false, false, true},
};

// The search window over a copy of the sample folder, driven as a user drives it.
class WindowTest : public ::testing::Test {
protected:
    // The folder is filled before the search window is asked for, because the window lists what is
    // in it. The main window gets a size and is shown, since the clicks need items that have a
    // place on the screen.
    WindowTest() {
        folder.CopyFrom(VEM_SAMPLE_DIR);
        main.resize(1280, 800);
        main.show();
        zoeken = &main.EnsureSearchWindow();
    }

    void Choose(const Selection& s) {
        zoeken->ClearSelection();
        main.SetOption(Option::IgnoreAccents, s.accentenNegeren);
        main.SetOption(Option::SaveUtf8, s.utf8);
        main.SetOption(Option::ShowConversions, s.conversies);
        zoeken->txtFilter->setText(s.filter); // as typed (QTest types ASCII only)
        QListWidget* lijst = zoeken->lstNiveau;
        for (size_t i = 0; i < s.niveaus.size(); ++i)
            QTest::mouseClick(lijst->viewport(), Qt::LeftButton,
                              i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                              lijst->visualItemRect(lijst->item(s.niveaus[i])).center());
        if (s.knoop.isEmpty())
            return;
        QTreeWidget* boom = zoeken->tvTreeView;
        const auto items = boom->findItems(s.knoop + "  ", Qt::MatchStartsWith | Qt::MatchRecursive);
        ASSERT_FALSE(items.isEmpty()) << s.naam;
        boom->scrollToItem(items.front());
        QTest::mouseClick(boom->viewport(), Qt::LeftButton, {}, boom->visualItemRect(items.front()).center());
    }

    // What "Opslaan volledige selectie" writes with every row selected.
    QByteArray Stored(const char* extensie) {
        // The command saves the selected rows, so all are selected first to match the full list
        // that vem-zoek prints.
        zoeken->lvListView->selectAll();
        const QString pad = uitvoer.filePath(QString("lijst.") + extensie);
        // The answer to the save dialog is put ready before the menu item is triggered, for the
        // path is asked for during that call.
        platform.saveAnswers.push_back(pad);
        main.Menus().mnuOpslaanSelectie->trigger();
        QFile file(pad);
        // ASSERT cannot be used in a method that returns a value. If the file does not open, the
        // result is empty and the comparison fails as well.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << pad.toStdString();
        return file.readAll();
    }

    int Rows() const { return zoeken->lvListView->model()->rowCount(); }
    QString Cell(int row, int column) const {
        return zoeken->lvListView->model()->index(row, column).data().toString();
    }

    // Members are built in this order and destroyed in reverse, so the folder and the platform are
    // there before the main window and outlive it.
    TempProgramFolder folder;
    RecordingPlatform platform;
    MDIVEM main;
    // Obtained from the main window in the constructor; the fixture does not delete it.
    frmZoeken* zoeken = nullptr;
    QTemporaryDir uitvoer;
};

TEST_F(WindowTest, TxtAndCsvAreTheBytesTheWindowSavesForTheSameSelection) {
    for (const Selection& s : kSelecties) {
        SCOPED_TRACE(s.naam);
        Choose(s);
        // Two empty lists would be equal and prove nothing.
        ASSERT_GT(Rows(), 0);
        for (const char* formaat : {"txt", "csv"}) {
            const Outcome cli = VemZoekOnSample(QStringList{"--formaat", formaat} + s.opties);
            EXPECT_EQ(cli.exitCode, 0) << cli.fout.toStdString();
            // The bytes are compared without decoding, so encoding and line ends count too.
            const QByteArray venster = Stored(formaat);
            // The size is compared first because a failure then shows two numbers, while the
            // comparison below only says that something differs.
            EXPECT_EQ(cli.uit.size(), venster.size()) << formaat;
            EXPECT_TRUE(cli.uit == venster) << formaat;
        }
    }
}

TEST_F(WindowTest, TsvAndJsonHoldTheWindowsRowsAndTheDecodedCode) {
    const Selection& s = kSelecties[4];
    Choose(s);
    ASSERT_GT(Rows(), 1);

    const Outcome tsv = VemZoekOnSample(QStringList{"--formaat", "tsv"} + s.opties);
    EXPECT_EQ(tsv.exitCode, 0);
    const QStringList regels = QString::fromUtf8(tsv.uit).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(regels.size(), Rows() + 1);
    EXPECT_EQ(regels[0], "vemcode\topleidingsnummer\tvolgnummer\tnaam\thoofdnaam");
    for (int row = 0; row < Rows(); ++row)
        EXPECT_EQ(
            regels[row + 1],
            QStringList({Cell(row, 0), Cell(row, 1), Cell(row, 2), Cell(row, 3), Cell(row, 4)}).join('\t'))
            << row;

    const Outcome json = VemZoekOnSample(QStringList{"--formaat", "json"} + s.opties);
    EXPECT_EQ(json.exitCode, 0);
    QJsonParseError fout;
    const QJsonDocument document = QJsonDocument::fromJson(json.uit, &fout);
    ASSERT_EQ(fout.error, QJsonParseError::NoError) << fout.errorString().toStdString();
    const QJsonArray rijen = document.array();
    ASSERT_EQ(rijen.size(), Rows());
    const Classification& c = zoeken->LoadedClassification();
    for (int row = 0; row < Rows(); ++row) {
        const QJsonObject rij = rijen[row].toObject();
        EXPECT_EQ(rij["vemcode"].toString(), Cell(row, 0));
        EXPECT_EQ(rij["opleidingsnummer"].toString(), Cell(row, 1));
        EXPECT_EQ(rij["volgnummer"].toString(), Cell(row, 2));
        EXPECT_EQ(rij["naam"].toString(), Cell(row, 3));
        EXPECT_EQ(rij["hoofdnaam"].toString(), Cell(row, 4));
        const Decode::PanelTexts panel = Decode::PanelTextsOf(FromQt(Cell(row, 0)), c.moCodering);
        for (size_t i : {0, 2, 3, 4, 5}) {
            const QJsonObject deel = rij[Decode::kPanelLists[i]].toObject();
            EXPECT_EQ(deel["code"].toString() + " " + deel["omschrijving"].toString(), ToQt(panel[i])) << i;
        }
    }
}

TEST(VemZoekDecode, PrintsTheSixPartsOfThePanelAsTextAndJson) {
    // The code reads from left to right: 2 is the level and 0 the sub-level, and the rest is 4311.
    // The parts after that grow by a digit at a time: 4, shown as sector 40, then 43, 431 and
    // 4311.
    const Outcome tekst = VemZoekOnSample({"--decodeer", "204311"});
    EXPECT_EQ(tekst.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(tekst.uit), "204311\n"
                                            "Niveau:        2 Vmbo, mavo en lbo\n"
                                            "Subniveau:     0 Geen subniveau\n"
                                            "Sector:        40 Landbouw, natuur en voeding\n"
                                            "Subsector:     43 Voedingsmiddelentechnologie\n"
                                            "Rubrieksgroep: 431 Levensmiddelen\n"
                                            "Rubriek:       4311 Levensmiddelentechnologie\n");

    // One unknown code is enough for exit code 1, but both codes are printed.
    const Outcome json = VemZoekOnSample({"--decodeer", "--formaat", "json", "204311", "9X9999"});
    EXPECT_EQ(json.exitCode, 1) << "an unknown code";
    QJsonParseError fout;
    const QJsonArray codes = QJsonDocument::fromJson(json.uit, &fout).array();
    ASSERT_EQ(fout.error, QJsonParseError::NoError) << fout.errorString().toStdString();
    ASSERT_EQ(codes.size(), 2);
    EXPECT_TRUE(codes[0]["bekend"].toBool());
    EXPECT_EQ(codes[0]["rubriek"]["code"].toString(), "4311");
    EXPECT_EQ(codes[0]["rubriek"]["omschrijving"].toString(), "Levensmiddelentechnologie");
    EXPECT_FALSE(codes[1]["bekend"].toBool());
    // 9X9999 has six characters, so its parts are looked up: the level gets a text saying that it
    // is unknown, and the sub-level none.
    EXPECT_EQ(codes[1]["niveau"]["omschrijving"].toString(), "Niveau onbekend");
    EXPECT_EQ(codes[1]["subniveau"]["omschrijving"].toString(), "");
}

// Only a text of exactly six characters is a VEM code: one character more or less, or a
// space around it, is unknown, even where its first six or its pieces are known codes.
TEST(VemZoekDecode, ACodeThatHasNotSixCharactersIsUnknown) {
    for (const char* code : {"1006111", "10061", "100611 ", " 100611", "2043110"}) {
        SCOPED_TRACE(code);
        const Outcome tekst = VemZoekOnSample({"--decodeer", code});
        EXPECT_EQ(tekst.exitCode, 1);
        EXPECT_EQ(QString::fromUtf8(tekst.uit),
                  QString::fromUtf8(code) +
                      "\nNiveau:\nSubniveau:\nSector:\nSubsector:\nRubrieksgroep:\nRubriek:\n");
        EXPECT_TRUE(tekst.fout.isEmpty()) << tekst.fout.toStdString();
        const Outcome json = VemZoekOnSample({"--decodeer", "--formaat", "json", "100611", code});
        EXPECT_EQ(json.exitCode, 1);
        const QJsonArray codes = QJsonDocument::fromJson(json.uit).array();
        ASSERT_EQ(codes.size(), 2) << json.uit.toStdString();
        EXPECT_TRUE(codes[0]["bekend"].toBool()) << "the six-character code before it";
        EXPECT_FALSE(codes[1]["bekend"].toBool());
        EXPECT_EQ(codes[1]["niveau"]["code"].toString(), "");
        EXPECT_EQ(codes[1]["rubriek"]["code"].toString(), "");
    }
}

TEST(VemZoekExit, ExitCodesAndMessagesTable) {
    QTemporaryDir leeg;
    const struct {
        const char* naam;
        QStringList argumenten;
        int exitCode;
        const char* foutBevat; // in standard error; nullptr: standard error stays empty
    } gevallen[] = {
        {"found", {"--map", VEM_SAMPLE_DIR, "leraar"}, 0, nullptr},
        {"nothing found", {"--map", VEM_SAMPLE_DIR, "xyzzyq"}, 1, nullptr},
        {"a word outside Windows-1252", {"--map", VEM_SAMPLE_DIR, "\u263A"}, 1, nullptr},
        {"help", {"--help"}, 0, nullptr},
        {"version", {"-V"}, 0, nullptr},
        {"unknown option", {"--zoek", "x"}, 2, "Onbekende optie '--zoek'"},
        {"missing argument", {"--knoop"}, 2, "--knoop verwacht CODE"},
        {"wrong format", {"--formaat", "xml"}, 2, "kies uit: txt csv tsv json"},
        {"format of another command",
         {"--decodeer", "--formaat", "csv", "100611"},
         2,
         "kies uit: txt tsv json"},
        {"two commands", {"--decodeer", "--codeer", "-"}, 2, "gaat niet samen met"},
        {"max without codeer", {"--max", "3", "x"}, 2, "--max geldt alleen bij --codeer"},
        {"threshold without codeer", {"--drempel", "80", "x"}, 2, "--drempel geldt alleen bij --codeer"},
        {"threshold above 100", {"--codeer", "-", "--drempel", "101"}, 2, "van 0 tot en met 100, niet '101'"},
        {"likeness with codeer",
         {"--codeer", "-", "--gelijkenis"},
         2,
         "--gelijkenis geldt alleen bij het zoeken"},
        {"likeness found", {"--map", VEM_SAMPLE_DIR, "--gelijkenis", "fysioterapie"}, 0, nullptr},
        {"likeness found nothing", {"--map", VEM_SAMPLE_DIR, "--gelijkenis", "xqzvw"}, 1, nullptr},
        {"missing folder", {"--map", "/nonexistent/vem", "x"}, 2, "'/nonexistent/vem' bestaat niet"},
        {"folder without settings", {"--map", leeg.path(), "x"}, 2, "VEM.ini"},
        {"unknown level", {"--map", VEM_SAMPLE_DIR, "--niveau", "8"}, 2, "Onbekend niveau '8'"},
        {"refused levels",
         {"--map", VEM_SAMPLE_DIR, "--niveau", "3,31"},
         2,
         "Deze selectie is niet mogelijk"},
        {"a level with one of its sub-levels",
         {"--map", VEM_SAMPLE_DIR, "--niveau", "4,41"},
         2,
         "niet mogelijk"},
        {"unknown node", {"--map", VEM_SAMPLE_DIR, "--knoop", "77"}, 2, "Onbekende knoop '77'"},
        {"node not shown for the level",
         {"--map", VEM_SAMPLE_DIR, "--niveau", "1", "--knoop", "12"},
         1,
         nullptr},
        {"an unknown code before a known one",
         {"--map", VEM_SAMPLE_DIR, "--decodeer", "9X9999", "204311"},
         1,
         nullptr},
        {"decode without codes",
         {"--map", VEM_SAMPLE_DIR, "--decodeer"},
         2,
         "verwacht een of meer VEM-codes"},
        {"unreadable file",
         {"--map", VEM_SAMPLE_DIR, "--codeer", "/nonexistent.txt"},
         2,
         "'/nonexistent.txt' kan niet worden gelezen: het bestand of de map erheen bestaat niet."},
        {"a folder to code",
         {"--map", VEM_SAMPLE_DIR, "--codeer", leeg.path()},
         2,
         "is geen gewoon bestand: het is een map."},
        {"max at its bound", {"--map", VEM_SAMPLE_DIR, "--codeer", "/dev/null", "--max", "1000"}, 0, nullptr},
        {"max above its bound",
         {"--codeer", "-", "--max", "1001"},
         2,
         "--max verwacht een geheel getal van 0 tot en met 1000, niet '1001'"},
        {"max far above its bound", {"--codeer", "-", "--max", "2147483647"}, 2, "van 0 tot en met 1000"},
        {"a value option twice",
         {"--oude-code", "A", "--oude-code", "B"},
         2,
         "--oude-code is meer dan eens gegeven ('A' en 'B'); geef het een keer."},
        {"a value option twice, once with =",
         {"--map=a", "--map", "a", "x"},
         2,
         "--map is meer dan eens gegeven"},
        {"control characters of an argument",
         {"--map", VEM_SAMPLE_DIR, "--oude-code", "\x1b]0;X\x07"},
         1,
         "vem-zoek: '\\x1B]0;X\\x07' is geen oude code"},
        {"control characters of a folder",
         {"--map", "\x1b[2J", "x"},
         2,
         "De programmamap '\\x1B[2J' bestaat niet"},
        {"a C1 control character",
         {"--map", "a\u009b", "x"},
         2,
         "De programmamap 'a\\xC2\\x9B' bestaat niet"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const Outcome u = VemZoek(geval.argumenten);
        EXPECT_EQ(u.exitCode, geval.exitCode) << u.fout.toStdString();
        if (geval.foutBevat)
            EXPECT_TRUE(QString::fromUtf8(u.fout).contains(QString::fromUtf8(geval.foutBevat)))
                << u.fout.toStdString();
        else
            EXPECT_TRUE(u.fout.isEmpty()) << u.fout.toStdString();
    }
}

// An education line in the fixed columns of the education file.
std::string EducationLine(const std::string& code, const std::string& nummer, const std::string& naam,
                          const std::string& hoofdnaam) {
    // Pads the text with spaces to 94 characters; a longer text would be cut off there, so the
    // next column keeps its place.
    auto column = [](std::string text) {
        text.resize(94, ' ');
        return text;
    };
    // With a code and a number of six characters each, the name starts at position 17 (6 + 1 + 6 +
    // 4) and the main name at 111 (17 + 94), counted from 0.
    return code + " " + nummer + " 01 " + column(naam) + column(hoofdnaam) + "\r\n";
}

// A name that a spreadsheet would run as a formula is made text in CSV, and left alone in txt.
TEST(VemZoekSearch, CsvFieldsThatLookLikeFormulasStartWithAnApostrophe) {
    TempProgramFolder folder;
    folder.CopyFrom(VEM_SAMPLE_DIR);
    QFile opleidingen(folder.Full("Programma/opleidingen.txt"));
    ASSERT_TRUE(opleidingen.open(QIODevice::Append));
    opleidingen.write(
        EducationLine("100611", "999999", "=HYPERLINK(\"http://x\";\"klik\")", "-2+3 formule").c_str());
    opleidingen.close();
    const Outcome csv = VemZoek({"--map", ToQt(folder.Path()), "--formaat", "csv", "klik"});
    EXPECT_EQ(csv.exitCode, 0) << csv.fout.toStdString();
    EXPECT_EQ(csv.uit.toStdString(),
              "100611;999999;01;\"'=HYPERLINK(\"\"http://x\"\";\"\"klik\"\")\";'-2+3 formule;\r\n");
    const Outcome txt = VemZoek({"--map", ToQt(folder.Path()), "--formaat", "txt", "klik"});
    EXPECT_TRUE(txt.uit.contains("100611 999999 01 =HYPERLINK(\"http://x\";\"klik\")"))
        << txt.uit.toStdString();
    EXPECT_FALSE(txt.uit.contains('\'')) << txt.uit.toStdString();
}

// On a terminal whose locale says UTF-8 the list is UTF-8 (without a mark); to a pipe, or
// on a terminal of another encoding, it stays the bytes the window saves.
TEST(VemZoekSearch, ATerminalGetsItsOwnEncodingAPipeTheExportsBytes) {
    const auto onTerminal = [](const char* locale, const QString& format) {
        QProcess script; // a pseudo-terminal for standard output
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", locale);
        script.setProcessEnvironment(env);
        script.start("script", {"-qec",
                                QString(VEM_ZOEK_EXE) + " --map '" VEM_SAMPLE_DIR "' --formaat " + format +
                                    " --niveau 1 vlaanderen",
                                "/dev/null"});
        EXPECT_TRUE(script.waitForFinished(60000));
        return script.readAllStandardOutput();
    };
    const QByteArray pijp = VemZoekOnSample({"--niveau", "1", "vlaanderen"}).uit;
    ASSERT_TRUE(pijp.contains("Belgi\xEB"));
    const QByteArray terminal = onTerminal("C.UTF-8", "txt");
    EXPECT_TRUE(terminal.contains("Belgi\xC3\xAB")) << terminal.left(200).toStdString();
    EXPECT_EQ(QByteArray(terminal).replace("\r", ""), QString::fromLatin1(pijp).toUtf8().replace("\r", ""))
        << "the same lines, only in UTF-8";
    EXPECT_FALSE(onTerminal("C.UTF-8", "csv").startsWith("\xEF\xBB\xBF")) << "no mark on a terminal";
    EXPECT_TRUE(onTerminal("C", "txt").contains("Belgi\xEB")) << "a terminal of another encoding";
}

TEST(VemZoekSearch, WordsThatStandMoreThanOnceListAsOnce) {
    const Outcome eenmaal = VemZoekOnSample({"kunde", "3"});
    ASSERT_EQ(eenmaal.exitCode, 0) << eenmaal.fout.toStdString();
    QStringList herhaald;
    for (int i = 0; i < 2048; ++i)
        herhaald << "kunde"
                 << "3";
    const Outcome vaak = VemZoekOnSample(herhaald);
    EXPECT_EQ(vaak.exitCode, 0) << vaak.fout.toStdString();
    EXPECT_EQ(vaak.uit, eenmaal.uit);
}

// A NUL byte in a code of a data file would end the message on standard error there.
TEST(VemZoekExit, ANulByteInACodeIsShownEscaped) {
    TempProgramFolder folder;
    folder.CopyFrom(VEM_SAMPLE_DIR);
    QFile subsectoren(folder.Full("Programma/subsector.txt"));
    ASSERT_TRUE(subsectoren.open(QIODevice::Append));
    subsectoren.write(QByteArray("0\0"
                                 "6 Nul\r\n",
                                 9));
    subsectoren.close();
    const Outcome u = VemZoek({"--map", ToQt(folder.Path()), "x"});
    EXPECT_EQ(u.exitCode, 2);
    EXPECT_EQ(u.fout.toStdString(),
              "vem-zoek: De subsectorcode '0\\x006' is geen getal (in het bestand " +
                  FromQt(QDir::toNativeSeparators(folder.Full("Programma/subsector.txt"))) + ").\n");
}

// A data file that cannot be read is told in Dutch by its cause, once, without the places
// inside the search window that the window's own error box shows.
TEST(VemZoekExit, DataFileFailuresAreToldByTheirCause) {
    const struct {
        const char* name;
        std::function<void(const TempProgramFolder&)> damage;
        const char* command; // "zoek", "vergelijk" (this folder against the sample)
        const char* message; // after "vem-zoek: " and the folder
    } cases[] = {
        {"an education file without educations",
         [](const TempProgramFolder& f) { f.Write("Programma/opleidingen.txt", "\r\n"); }, "zoek",
         "Het bestand <map>/Programma/opleidingen.txt bevat geen opleidingen."},
        {"lines ended by line feeds alone",
         [](const TempProgramFolder& f) { f.Write("Programma/sector.txt", "1 Techniek\n2 Zorg\n"); }, "zoek",
         "In het bestand <map>/Programma/sector.txt eindigen de regels op alleen LF in plaats van CR LF."},
        {"a code list without separators",
         [](const TempProgramFolder& f) { f.Write("Programma/sector.txt", "1Techniek\r\n"); }, "zoek",
         "Het bestand <map>/Programma/sector.txt heeft een regel zonder scheidingsteken."},
        {"the other edition without educations",
         [](const TempProgramFolder& f) { f.Write("Programma/opleidingen.txt", "\r\n"); }, "vergelijk",
         "De editie in '<map>' kan niet worden vergeleken: Het bestand <map>/Programma/opleidingen.txt "
         "bevat geen opleidingen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder folder;
        folder.CopyFrom(VEM_SAMPLE_DIR);
        c.damage(folder);
        const Outcome u = std::string_view(c.command) == "zoek"
                              ? VemZoek({"--map", folder.Folder(), "x"})
                              : VemZoek({"--map", VEM_SAMPLE_DIR, "--vergelijk", folder.Folder()});
        EXPECT_EQ(u.exitCode, 2);
        EXPECT_EQ(u.fout.toStdString(),
                  ("vem-zoek: " +
                   QString::fromUtf8(c.message)
                       .replace("<map>/Programma/", QDir::toNativeSeparators(folder.Full("Programma/")))
                       .replace("<map>", folder.Folder()) +
                   "\n")
                      .toStdString());
    }
}

// Standard output that cannot take the result is told by the system's cause, in Dutch.
TEST(VemZoekExit, AFullOutputIsToldInDutch) {
    QProcess proces;
    proces.setStandardOutputFile("/dev/full");
    proces.start(VEM_ZOEK_EXE, {"--map", VEM_SAMPLE_DIR, "leraar"});
    ASSERT_TRUE(proces.waitForFinished(60000));
    EXPECT_EQ(proces.exitCode(), 2);
    EXPECT_EQ(proces.readAllStandardError(),
              "vem-zoek: De uitvoer kan niet worden geschreven: de schijf is vol.\n");
}

TEST(VemZoekExit, AMissingDataFileIsTheProgramsOwnMessage) {
    TempProgramFolder folder;
    folder.CopyFrom(VEM_SAMPLE_DIR);
    folder.Remove("Programma/sector.txt");
    const Outcome u = VemZoek({"--map", ToQt(folder.Path()), "x"});
    EXPECT_EQ(u.exitCode, 2);
    // The path has backslashes, as the program's own message writes it, on every platform.
    EXPECT_TRUE(u.fout.contains(" - \\Programma\\sector.txt\n")) << u.fout.toStdString();
    // The message ends its lines with line feeds only, as a terminal expects.
    EXPECT_FALSE(u.fout.contains('\r'));
}

TEST(VemZoekHelp, ManPageAndCompletionAreMadeFromTheOptionTable) {
    const Outcome man = VemZoek({"--man"});
    ASSERT_EQ(man.exitCode, 0);
    QProcess groff;
    groff.start("groff", {"-man", "-Tutf8", "-ww", "-z"});
    groff.write(man.uit);
    groff.closeWriteChannel();
    ASSERT_TRUE(groff.waitForFinished(30000));
    EXPECT_EQ(groff.exitCode(), 0);
    EXPECT_EQ(groff.readAllStandardError(), "") << "groff warns";

    const Outcome hulp = VemZoek({"--help"});
    const Outcome completion = VemZoek({"--bash-completion"});
    ASSERT_EQ(completion.exitCode, 0);
    for (const char* optie :
         {"--map", "--niveau", "--knoop", "--formaat", "--accenten-negeren", "--utf8", "--decodeer",
          "--oude-code", "--vergelijk", "--codeer", "--max", "--draden", "--drempel", "--gelijkenis"}) {
        EXPECT_TRUE(man.uit.contains(QByteArray(optie).replace("-", "\\-"))) << optie;
        EXPECT_TRUE(hulp.uit.contains(optie)) << optie;
        EXPECT_TRUE(completion.uit.contains(optie)) << optie;
    }
    // The completion offers the options and the formats in a real bash.
    QTemporaryDir map;
    QFile script(map.filePath("vem-zoek.bash"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(completion.uit);
    script.close();
    QProcess bash;
    bash.start("bash", {"-c",
                        "source \"$0\"; COMP_WORDS=(vem-zoek --for); COMP_CWORD=1; _vem_zoek; "
                        "echo \"${COMPREPLY[*]}\"; COMP_WORDS=(vem-zoek --formaat j); COMP_CWORD=2; "
                        "_vem_zoek; echo \"${COMPREPLY[*]}\"",
                        script.fileName()});
    ASSERT_TRUE(bash.waitForFinished(30000));
    EXPECT_EQ(bash.readAllStandardOutput(), "--formaat\njson\n") << bash.readAllStandardError().toStdString();
}

// Tab after --niveau and --knoop offers the codes of the program folder (of --map when given),
// as vem-zoek itself lists them; a list of levels is completed after its last comma.
TEST(VemZoekHelp, CompletionOffersTheProgramFoldersLevelAndNodeCodes) {
    const Outcome completion = VemZoek({"--bash-completion"});
    ASSERT_EQ(completion.exitCode, 0);
    QTemporaryDir map;
    QFile script(map.filePath("vem-zoek.bash"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(completion.uit);
    script.close();
    const struct {
        QString woorden; // after the program, the last one being completed
        // The offers are joined with spaces; the line feed that echo adds is put on in the
        // comparison.
        QByteArray aangeboden;
    } gevallen[] = {
        {"--niveau ''", "1 2 3 31 32 33 4 41 42 43 5 51 52 53 6 7 9"},
        {"--niveau 4", "4 41 42 43"},
        {"--niveau 3,4", "3,4 3,41 3,42 3,43"},
        {"--formaat csv --knoop 061", "061 0611 0612"},
        {"--map \"$2\" --knoop 06", "06 061 0611 0612 062 0621 0622"},
        {"--map=\"$2\" --niveau 5", "5 51 52 53"},
        {"--map /geen/map --niveau ''", ""},
    };
    for (const auto& geval : gevallen) {
        QProcess bash;
        // $0 is the script, $1 the program, $2 the sample folder and $3 the words of the case.
        // eval reads those words as a typed line, so '' becomes an empty word and "$2" the folder.
        // The word being completed is the last: in "--niveau 4" there are three words with the
        // program, and COMP_CWORD is 2.
        bash.start("bash", {"-c",
                            "source \"$0\"; eval \"COMP_WORDS=(\\\"\\$1\\\" $3)\"; "
                            "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _vem_zoek; echo \"${COMPREPLY[*]}\"",
                            script.fileName(), VEM_ZOEK_EXE, VEM_SAMPLE_DIR, geval.woorden});
        ASSERT_TRUE(bash.waitForFinished(30000));
        // For a folder that does not exist nothing may be offered, so only the line feed of echo
        // is left.
        EXPECT_EQ(bash.readAllStandardOutput(), geval.aangeboden + "\n")
            << geval.woorden.toStdString() << ": " << bash.readAllStandardError().toStdString();
    }
    // The option is for the script: the help does not show it.
    EXPECT_FALSE(VemZoek({"--help"}).uit.contains("--aanvulwaarden"));
}

// Every line of the help fits in 80 columns.
TEST(VemZoekHelp, HelpLinesFitIn80Columns) {
    const Outcome hulp = VemZoek({"--help"});
    ASSERT_EQ(hulp.exitCode, 0);
    // The text is decoded first, so an accented letter counts as one column and not as its two
    // bytes.
    for (const QString& regel : QString::fromUtf8(hulp.uit).split('\n'))
        EXPECT_LE(regel.size(), 80) << regel.toStdString();
}

} // namespace
