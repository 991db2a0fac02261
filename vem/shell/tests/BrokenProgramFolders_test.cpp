// Starts the program on broken copies of the sample program folder: every start must end
// with the message the program gives for that fault, without a crash or a hang, and where
// the program goes on, the search window must work with what was loaded.

#include "search/OpleidingenModel.h"
#include "search/frmZoeken.h"
#include "shell/MDIVEM.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"
#include "ui/Globals.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The sample settings' texts that the messages below are made of. In the expected
// messages {P} stands for the program folder.
const std::string kOneMissing = "Het volgende bestand is niet gevonden:";
const std::string kCannotWork = "Zonder dit bestand kan het programma niet werken.";
const std::string kStopping = "Het programma wordt afgesloten.";
const std::string kGoOn = "Wat ontbreekt, kan niet worden geopend. Wilt u het programma toch starten?";
const std::string kNoResult = "Er zijn geen opleidingen gevonden die aan de selectie voldoen.";
const std::string kLoadBlock =
    "\r\nVEMAPP.frmZoeken..BepalenTreeEnListInfo \r\n\tEr is een fout opgetreden bij het "
    "samenstellen van de treeview of de listview.";

std::string DataMessage(const std::string& relative) {
    return kOneMissing + "\r\n\r\n - " + relative + "\r\n\r\n" + kCannotWork + "\r\n" + kStopping;
}

std::string UnusableSettingsMessage() {
    return "Het instellingenbestand {P}/VEM.ini ontbreekt of is onbruikbaar: het noemt geen map voor de "
           "gegevensbestanden.\r\n" +
           kStopping;
}

// A load failure shown by the search window.
std::string LoadMessage(const std::string& description) {
    return description + kLoadBlock;
}

std::string Binary() {
    std::string bytes;
    for (int i = 0; i < 4096; ++i)
        bytes.push_back(static_cast<char>(i % 256));
    return bytes;
}

std::string ReadAll(const TempProgramFolder& folder, const std::string& relative) {
    QFile file(folder.Full(relative));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read test file " + relative);
    return file.readAll().toStdString();
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

using Breaking = std::function<void(const TempProgramFolder&)>;

Breaking Remove(std::string relative) {
    return [=](const TempProgramFolder& f) {
        f.Remove(relative);
    };
}
Breaking Content(std::string relative, std::string bytes) {
    return [=](const TempProgramFolder& f) {
        f.Write(relative, bytes);
    };
}
Breaking AppendLine(std::string relative, std::string line) {
    return [=](const TempProgramFolder& f) {
        f.Write(relative, ReadAll(f, relative) + line + "\r\n");
    };
}
Breaking LineEnds(std::string relative, std::string lineEnd) {
    return [=](const TempProgramFolder& f) {
        f.Write(relative, ReplaceAll(ReadAll(f, relative), "\r\n", lineEnd));
    };
}
// The file's first line made 10 MB long.
Breaking HugeLine(std::string relative) {
    return [=](const TempProgramFolder& f) {
        std::string bytes = ReadAll(f, relative);
        bytes.insert(bytes.find("\r\n"), std::string(10 << 20, 'x'));
        f.Write(relative, bytes);
    };
}
// Only the first count lines of the file.
Breaking FirstLines(std::string relative, int count) {
    return [=](const TempProgramFolder& f) {
        const std::string bytes = ReadAll(f, relative);
        size_t end = 0;
        for (int i = 0; i < count; ++i)
            end = bytes.find("\r\n", end) + 2;
        f.Write(relative, bytes.substr(0, end));
    };
}
Breaking FolderInPlace(std::string relative) {
    return [=](const TempProgramFolder& f) {
        f.Remove(relative);
        QDir().mkpath(f.Full(relative));
    };
}

enum class Start {
    Stops,        // the start ends after the message
    Opens,        // the search window opens (after the messages, if any)
    AsksAndOpens, // the document question, answered Yes, then the search window
};

// What "Alle niveaus" lists after the start.
enum class Listing {
    Educations, // educations, with the save and sort menus enabled
    NoResult,   // the no-result line only: nothing usable was loaded
};

struct Row {
    std::string name;
    Breaking breaking;
    Start start;
    std::vector<std::string> messages; // exact texts; {P} is the program folder
    Listing listing = Listing::Educations;
    const char* disabledMenu = nullptr; // a menu command the start disables
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.name;
}

const std::string S = "Programma/sector.txt";
const std::string SS = "Programma/subsector.txt";
const std::string RG = "Programma/rubrieksgroep.txt";
const std::string R = "Programma/rubriek.txt";
const std::string N = "Programma/niveau.txt";
const std::string SN = "Programma/subniveau.txt";
const std::string NS = "Programma/niveausubniveau.txt";
const std::string O = "Programma/opleidingen.txt";

std::string Full(const std::string& relative) {
    return "{P}/" + relative;
}
std::string NoSeparator(const std::string& relative) {
    return "No seperator in file: " + Full(relative);
}
std::string LineFeeds(const std::string& relative) {
    return "Line feed without carriage return in file: " + Full(relative);
}

// clang-format off
const Row kRows[] = {
    {"SettingsMissing", Remove("VEM.ini"), Start::Stops, {UnusableSettingsMessage()}},
    {"SettingsEmpty", Content("VEM.ini", ""), Start::Stops, {UnusableSettingsMessage()}},
    {"SettingsBinary", Content("VEM.ini", Binary()), Start::Stops, {UnusableSettingsMessage()}},
    {"SettingsOneLineOf5MB", Content("VEM.ini", std::string(5 << 20, 'x')), Start::Stops, {UnusableSettingsMessage()}},

    {"SectorMissing", Remove(S), Start::Stops, {DataMessage("\\Programma\\sector.txt")}},
    {"SubsectorMissing", Remove(SS), Start::Stops, {DataMessage("\\Programma\\subsector.txt")}},
    {"RubrieksgroepMissing", Remove(RG), Start::Stops, {DataMessage("\\Programma\\rubrieksgroep.txt")}},
    {"RubriekMissing", Remove(R), Start::Stops, {DataMessage("\\Programma\\rubriek.txt")}},
    {"NiveauMissing", Remove(N), Start::Stops, {DataMessage("\\Programma\\niveau.txt")}},
    {"SubniveauMissing", Remove(SN), Start::Stops, {DataMessage("\\Programma\\subniveau.txt")}},
    {"LevelFileMissing", Remove(NS), Start::Stops, {DataMessage("\\Programma\\niveausubniveau.txt")}},
    {"EducationsMissing", Remove(O), Start::Stops, {DataMessage("\\Programma\\opleidingen.txt")}},

    {"SectorEmpty", Content(S, ""), Start::Opens,
     {LoadMessage("Sector 05 of subsector 06 is not in the tree in file: " + Full(SS))}, Listing::NoResult},
    {"SubsectorEmpty", Content(SS, ""), Start::Opens,
     {LoadMessage("No node with key: 06 (VEM-code 100611 in " + Full(O) + ")")}, Listing::NoResult},
    {"RubrieksgroepEmpty", Content(RG, ""), Start::Opens,
     {LoadMessage("No node with key: 061 (VEM-code 100611 in " + Full(O) + ")")}, Listing::NoResult},
    {"RubriekEmpty", Content(R, ""), Start::Opens,
     {LoadMessage("No node with key: 0611 (VEM-code 100611 in " + Full(O) + ")")}, Listing::NoResult},
    {"NiveauEmpty", Content(N, ""), Start::Opens, {}},
    {"SubniveauEmpty", Content(SN, ""), Start::Opens, {}},
    {"LevelFileEmpty", Content(NS, ""), Start::Opens, {"No levels in file: " + Full(NS)}, Listing::NoResult},
    {"EducationsEmpty", Content(O, ""), Start::Opens,
     {LoadMessage("No educations in file: " + Full(O))}, Listing::NoResult},
    {"EducationsHeadingOnly", FirstLines(O, 1), Start::Opens,
     {LoadMessage("No educations in file: " + Full(O))}, Listing::NoResult},

    {"SectorBinary", Content(S, Binary()), Start::Opens, {LoadMessage(NoSeparator(S))}, Listing::NoResult},
    {"SubsectorBinary", Content(SS, Binary()), Start::Opens, {LoadMessage(NoSeparator(SS))}, Listing::NoResult},
    {"RubrieksgroepBinary", Content(RG, Binary()), Start::Opens, {LoadMessage(NoSeparator(RG))}, Listing::NoResult},
    {"RubriekBinary", Content(R, Binary()), Start::Opens, {LoadMessage(NoSeparator(R))}, Listing::NoResult},
    {"NiveauBinary", Content(N, Binary()), Start::Opens, {LoadMessage(NoSeparator(N))}},
    {"SubniveauBinary", Content(SN, Binary()), Start::Opens, {LoadMessage(NoSeparator(SN))}},
    {"LevelFileBinary", Content(NS, Binary()), Start::Opens, {NoSeparator(NS)}, Listing::NoResult},
    {"EducationsBinary", Content(O, Binary()), Start::Opens, {LoadMessage(NoSeparator(O))}, Listing::NoResult},

    {"SectorLineWithoutSeparator", AppendLine(S, "99"), Start::Opens, {LoadMessage(NoSeparator(S))}, Listing::NoResult},
    {"SubsectorLineWithoutSeparator", AppendLine(SS, "99"), Start::Opens, {LoadMessage(NoSeparator(SS))}, Listing::NoResult},
    {"RubrieksgroepLineWithoutSeparator", AppendLine(RG, "999"), Start::Opens, {LoadMessage(NoSeparator(RG))}, Listing::NoResult},
    {"RubriekLineWithoutSeparator", AppendLine(R, "9999"), Start::Opens, {LoadMessage(NoSeparator(R))}, Listing::NoResult},
    {"NiveauLineWithoutSeparator", AppendLine(N, "8"), Start::Opens, {LoadMessage(NoSeparator(N))}},
    {"SubniveauLineWithoutSeparator", AppendLine(SN, "8"), Start::Opens, {LoadMessage(NoSeparator(SN))}},
    {"LevelFileLineWithoutSeparator", AppendLine(NS, "8"), Start::Opens, {NoSeparator(NS)}, Listing::NoResult},
    {"EducationsLineWithoutSeparator", AppendLine(O, "100611"), Start::Opens, {LoadMessage(NoSeparator(O))}, Listing::NoResult},

    {"SectorCrOnly", LineEnds(S, "\r"), Start::Opens, {}},
    {"SubsectorCrOnly", LineEnds(SS, "\r"), Start::Opens, {}},
    {"RubrieksgroepCrOnly", LineEnds(RG, "\r"), Start::Opens, {}},
    {"RubriekCrOnly", LineEnds(R, "\r"), Start::Opens, {}},
    {"NiveauCrOnly", LineEnds(N, "\r"), Start::Opens, {}},
    {"SubniveauCrOnly", LineEnds(SN, "\r"), Start::Opens, {}},
    {"LevelFileCrOnly", LineEnds(NS, "\r"), Start::Opens, {}},
    {"EducationsCrOnly", LineEnds(O, "\r"), Start::Opens, {}},

    {"SectorLfOnly", LineEnds(S, "\n"), Start::Opens, {LoadMessage(LineFeeds(S))}, Listing::NoResult},
    {"SubsectorLfOnly", LineEnds(SS, "\n"), Start::Opens, {LoadMessage(LineFeeds(SS))}, Listing::NoResult},
    {"RubrieksgroepLfOnly", LineEnds(RG, "\n"), Start::Opens, {LoadMessage(LineFeeds(RG))}, Listing::NoResult},
    {"RubriekLfOnly", LineEnds(R, "\n"), Start::Opens, {LoadMessage(LineFeeds(R))}, Listing::NoResult},
    {"NiveauLfOnly", LineEnds(N, "\n"), Start::Opens, {LoadMessage(LineFeeds(N))}},
    {"SubniveauLfOnly", LineEnds(SN, "\n"), Start::Opens, {LoadMessage(LineFeeds(SN))}},
    {"LevelFileLfOnly", LineEnds(NS, "\n"), Start::Opens, {LineFeeds(NS)}, Listing::NoResult},
    {"EducationsLfOnly", LineEnds(O, "\n"), Start::Opens, {LoadMessage(LineFeeds(O))}, Listing::NoResult},

    {"SectorCodeNotANumber", AppendLine(S, "AB Geen getal"), Start::Opens, {}},
    {"SubsectorCodeNotANumber", AppendLine(SS, "AB Geen getal"), Start::Opens,
     {LoadMessage("Type mismatch: subsector code 'AB' is not a number in file: " + Full(SS))}, Listing::NoResult},
    {"SubsectorWithoutSector", AppendLine(SS, "97 Zonder sector"), Start::Opens,
     {LoadMessage("Sector 95 of subsector 97 is not in the tree in file: " + Full(SS))}, Listing::NoResult},
    {"RubrieksgroepWithoutParent", AppendLine(RG, "979 Zonder subsector"), Start::Opens, {}},
    {"RubriekWithoutParent", AppendLine(R, "9799 Zonder rubrieksgroep"), Start::Opens, {}},
    {"SectorTwice", AppendLine(S, "05 Nogmaals"), Start::Opens,
     {LoadMessage("Duplicate key: 05 in file: " + Full(S))}, Listing::NoResult},
    {"SubsectorTwice", AppendLine(SS, "06 Nogmaals"), Start::Opens,
     {LoadMessage("Duplicate key: 06 in file: " + Full(SS))}, Listing::NoResult},
    {"RubrieksgroepTwice", AppendLine(RG, "061 Nogmaals"), Start::Opens,
     {LoadMessage("Duplicate key: 061 in file: " + Full(RG))}, Listing::NoResult},
    {"RubriekTwice", AppendLine(R, "0611 Nogmaals"), Start::Opens,
     {LoadMessage("Duplicate key: 0611 in file: " + Full(R))}, Listing::NoResult},
    {"EducationOutsideTheTree", AppendLine(O, "300619 999999 01 Opleiding zonder rubriek"), Start::Opens,
     {LoadMessage("No node with key: 0619 (VEM-code 300619 in " + Full(O) + ")")}},

    {"SectorLineOf10MB", HugeLine(S), Start::Opens, {}},
    {"SubsectorLineOf10MB", HugeLine(SS), Start::Opens, {}},
    {"RubrieksgroepLineOf10MB", HugeLine(RG), Start::Opens, {}},
    {"RubriekLineOf10MB", HugeLine(R), Start::Opens, {}},
    {"NiveauLineOf10MB", HugeLine(N), Start::Opens, {}},
    {"SubniveauLineOf10MB", HugeLine(SN), Start::Opens, {}},
    {"LevelFileLineOf10MB", HugeLine(NS), Start::Opens, {}},
    {"EducationsLineOf10MB", HugeLine(O), Start::Opens, {}},

    {"LevelFileOfFiveEntries", FirstLines(NS, 5), Start::Opens, {}},
    {"DocumentIsAFolder", FolderInPlace("Documenten/Help.html"), Start::AsksAndOpens,
     {kOneMissing + "\r\n\r\n - \\Documenten\\Help.html\r\n\r\n" + kGoOn}, Listing::Educations, "mnuHelp"},
};
// clang-format on

class BrokenProgramFolder : public testing::TestWithParam<Row> {
protected:
    BrokenProgramFolder() {
        gbAfsluiten = gbOpeningsschermTonen = gbZoekvensterViaMenu = false;
        QSettings("VEM", "VEM").clear();
        folder.CopyFrom(QStringLiteral(VEM_SAMPLE_DIR));
    }

    std::vector<std::string> ExpectedMessages() const {
        std::vector<std::string> texts;
        for (const std::string& text : GetParam().messages)
            texts.push_back(ReplaceAll(text, "{P}", folder.Path()));
        return texts;
    }
    std::vector<std::string> ShownMessages() const {
        std::vector<std::string> texts;
        for (const auto& message : platform.messages)
            texts.push_back(message.text);
        return texts;
    }

    void ClickLevel(frmZoeken& zoeken, int entry, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QListWidget* list = zoeken.lstNiveau;
        list->scrollToItem(list->item(entry));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                          list->visualItemRect(list->item(entry)).center());
    }
    void ClickNode(frmZoeken& zoeken, QTreeWidgetItem* node) {
        zoeken.tvTreeView->scrollToItem(node);
        QTest::mouseClick(zoeken.tvTreeView->viewport(), Qt::LeftButton, {},
                          zoeken.tvTreeView->visualItemRect(node).center());
    }
    void ClickFirstRow(frmZoeken& zoeken) {
        QTreeView* view = zoeken.lvListView;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(0, 0)).center());
    }

    // After every fill: the status counts the list, the menus follow it, the tree is usable.
    void ExpectUsable(const MDIVEM& frame, const frmZoeken& zoeken, const char* after) const {
        const int rows = zoeken.lvListView->model()->rowCount();
        const bool educations =
            rows > 0 && static_cast<OpleidingenModel*>(zoeken.lvListView->model())->Opleiding(0) >= 0;
        EXPECT_EQ(zoeken.StatusTekst(), QString("%1 records  ").arg(educations ? rows : 0)) << after;
        EXPECT_EQ(frame.mnuOpslaan->menuAction()->isEnabled(), educations) << after;
        EXPECT_EQ(frame.mnuSorteren->menuAction()->isEnabled(), educations) << after;
        EXPECT_TRUE(zoeken.tvTreeView->isEnabled()) << after;
        EXPECT_NE(zoeken.cursor().shape(), Qt::WaitCursor) << after;
    }

    // A damaged line of megabytes reaches the level list and the tree only as far as a
    // view line goes.
    static void ExpectViewLinesCut(const frmZoeken& zoeken) {
        const auto limit = static_cast<qsizetype>(kMaxViewLine);
        for (int i = 0; i < zoeken.lstNiveau->count(); ++i)
            EXPECT_LE(zoeken.lstNiveau->item(i)->text().size(), limit) << "entry " << i;
        for (QTreeWidgetItemIterator it(zoeken.tvTreeView); *it; ++it)
            EXPECT_LE((*it)->text(0).size(), limit) << FromQt((*it)->text(0).left(20));
    }

    void ExerciseTheSearchWindow(MDIVEM& frame, frmZoeken& zoeken) {
        ClickLevel(zoeken, 0);
        ExpectUsable(frame, zoeken, "Alle niveaus");
        QAbstractItemModel* list = zoeken.lvListView->model();
        if (GetParam().listing == Listing::NoResult) {
            EXPECT_EQ(zoeken.tvTreeView->topLevelItemCount(), 0);
            ASSERT_EQ(list->rowCount(), 1);
            EXPECT_EQ(FromQt(list->index(0, 0).data().toString()), kNoResult);
            return;
        }
        ASSERT_GT(list->rowCount(), 0);
        ASSERT_EQ(zoeken.tvTreeView->topLevelItemCount(), 1);
        ExpectViewLinesCut(zoeken);
        ClickFirstRow(zoeken);

        QTreeWidgetItem* sector = zoeken.tvTreeView->topLevelItem(0)->child(0);
        ASSERT_NE(sector, nullptr);
        ClickNode(zoeken, sector);
        ExpectUsable(frame, zoeken, "a sector click");
        EXPECT_GT(list->rowCount(), 0);

        const int last = zoeken.lstNiveau->count() - 1;
        ClickLevel(zoeken, last);
        ExpectUsable(frame, zoeken, "the last level");
        if (last >= 2) {
            ClickLevel(zoeken, last - 1, Qt::ControlModifier);
            ExpectUsable(frame, zoeken, "two levels");
        }
    }

    TempProgramFolder folder;
    RecordingPlatform platform;
};

TEST_P(BrokenProgramFolder, StartsAsTheProgramDoes) {
    const Row& row = GetParam();
    row.breaking(folder);
    MDIVEM frame;
    const bool started = frame.Start();
    EXPECT_EQ(ShownMessages(), ExpectedMessages());
    for (const auto& message : platform.messages)
        EXPECT_EQ(message.title, "VEMAPP");
    if (row.start == Start::Stops) {
        EXPECT_FALSE(started);
        EXPECT_FALSE(frame.isVisible());
        EXPECT_EQ(frame.Zoekvenster(), nullptr);
        return;
    }
    ASSERT_TRUE(started);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    if (row.disabledMenu) {
        EXPECT_FALSE(frame.findChild<QAction*>(row.disabledMenu)->isEnabled());
    }
    frmZoeken* zoeken = frame.Zoekvenster();
    ASSERT_NE(zoeken, nullptr);
    EXPECT_FALSE(frame.mnuOpslaan->menuAction()->isEnabled());
    EXPECT_FALSE(frame.mnuNaarZoekenScherm->isEnabled());
    EXPECT_TRUE(frame.mnuNaarOpeningsScherm->isEnabled());
    EXPECT_TRUE(frame.mnuSelectieWissen->isEnabled());
    ExerciseTheSearchWindow(frame, *zoeken);
    EXPECT_EQ(ShownMessages(), ExpectedMessages()) << "the search window shows nothing more";
}

INSTANTIATE_TEST_SUITE_P(Rows, BrokenProgramFolder, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

} // namespace
