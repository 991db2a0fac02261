#include "export/ExportCommands.h"

#include "FakeListRows.h"
#include "FileSizeLimit.h"
#include "io/common/RememberedFolders.h"
#include "io/export/ExportFile.h"
#include "io/settings/CReadIniFile.h"
#include "rules/errors/MErrorHandler.h"
#include "testsupport/DialogFolderStore.h"
#include "testsupport/ObeyPermissions.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vemkern/VemError.h>
#include <vemkern/testing/Raised.h>

using ExportCommands::Command;

namespace {

// These names end up in failure messages and in the names of the parameterised tests, so they must
// differ per command and hold letters, digits or underscores alone. The question mark is reached
// just for a value outside the four.
const char* NameOf(Command command) {
    switch (command) {
    case Command::SaveSelection:
        return "OpslaanSelectie";
    case Command::AppendSelection:
        return "ToevoegenSelectie";
    case Command::SaveRecords:
        return "OpslaanRecords";
    case Command::AppendRecords:
        return "ToevoegenRecords";
    }
    return "?";
}

constexpr Command kAllCommands[] = {Command::SaveSelection, Command::AppendSelection, Command::SaveRecords,
                                    Command::AppendRecords};

// The lines of the three-row list below; rows 1 and 3 are the selected ones.
const std::string kTextHeader = "VEM-code Opl.nr Vnr Opleidingsnaam" + std::string(81, ' ') + "Hoofdnaam\r\n";
// The name column is 95 characters wide: "Verpleegkunde" has 13, so 82 spaces follow; in the
// header "Opleidingsnaam" has 14 and gets 81. A space also stands after the last field, before the
// line end.
const std::string kText1 = "311110 100001 01 Verpleegkunde" + std::string(82, ' ') + "Verpleegkunde \r\n";
// \xE9 is the single Windows-1252 byte for é, so the name counts 15 characters and 80 spaces fill
// the column. The hyphen ends the escape, as it is no hexadecimal digit.
const std::string kText2 = "421230 200002 02 Caf\xE9-medewerker" + std::string(80, ' ') + "Horeca \r\n";
const std::string kText3 =
    "511140 300003 01 Bouwkunde; constructie" + std::string(73, ' ') + "Bouwkunde \r\n";
const std::string kCsvHeader = "VEMcod OplCod vn Opleidingsbenaming\r\n";
const std::string kCsv1 = "311110;100001;01;Verpleegkunde;Verpleegkunde;\r\n";
const std::string kCsv2 = "421230;200002;02;Caf\xE9-medewerker;Horeca;\r\n";
// The name holds the separator itself, so the field has to be quoted; the rows above have no such
// character and stay bare.
const std::string kCsv3 = "511140;300003;01;\"Bouwkunde; constructie\";Bouwkunde;\r\n";
// Plain ASCII on purpose: these bytes are the same in Windows-1252 and UTF-8, so the append tests
// can use them for a file whose encoding cannot be told.
const std::string kExisting = "al aanwezig\r\n";

// The middle row is not selected in either case, so a selection has a gap: indexes 0 and 2 of the
// list, called rows 1 and 3 in the comments. Writing a contiguous range instead of the selection
// would show up.
FakeListRows ThreeRows(bool someSelected) {
    FakeListRows list;
    list.rows = {{{"311110", "100001", "01", "Verpleegkunde", "Verpleegkunde"}, someSelected},
                 {{"421230", "200002", "02", "Caf\xE9-medewerker", "Horeca"}, false},
                 {{"511140", "300003", "01", "Bouwkunde; constructie", "Bouwkunde"}, someSelected}};
    return list;
}

// A list big enough to need several chunks on its way to the file.
FakeListRows ManyRows(int32_t count) {
    FakeListRows list;
    // All rows are selected, so the commands for the whole list and those for selected rows write
    // the same lines. The number keeps six digits up to i = 899999, so the columns of the text
    // format stay aligned.
    for (int32_t i = 0; i < count; ++i)
        list.rows.push_back(
            {{"311110", std::to_string(100000 + i), "01", std::string(50, 'n'), "Hoofd"}, true});
    return list;
}

class ExportCommandTest : public testing::Test {
protected:
    // The name may hold a subfolder, as in "weg/lijst.txt"; this just joins the parts and creates
    // nothing.
    std::string PathOf(const std::string& name) const { return folder.Path() + "/" + name; }

    DialogFolderStore folders;

    // Queues the path first, because the command takes it from the dialog during the run. The
    // default encoding, Windows-1252, applies; tests that need another one or the result call
    // ExportCommands::Run themselves.
    void Run(Command command, const std::string& name, const IListRows& list) {
        platform.saveAnswers.push_back(ToQt(PathOf(name)));
        ExportCommands::Run(command, list, texts);
    }

    // The failure a run reports to its caller.
    vemkern::VemError Failure(Command command, const std::string& name, const IListRows& list) {
        // The second argument names the command and the file, to tell the runs of a loop apart
        // when one of them goes wrong.
        return vemkern::Raised([&] { Run(command, name, list); },
                               std::string(NameOf(command)) + " to " + name);
    }

    // Every file of the program folder with its bytes.
    std::map<std::string, std::string> Disk() const {
        std::map<std::string, std::string> files;
        const QDir dir(ToQt(folder.Path()));
        // Hidden files are listed too, so a temporary file left behind by the writer turns up as
        // an extra entry. Subfolders are not entered; tests that write there read the file by its
        // own path.
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::ReadOnly);
            files[FromQt(name)] = file.readAll().toStdString();
        }
        return files;
    }
    // Comparing Disk() with this checks two things at once: the named file has these bytes, and no
    // other file stands beside it in the program folder.
    std::map<std::string, std::string> Only(const std::string& name, const std::string& bytes) const {
        return {{name, bytes}};
    }

    TempProgramFolder folder;
    RecordingPlatform platform;
    // The third text is left out and so keeps the built-in message about an unknown encoding,
    // which the append tests compare with.
    ExportCommands::Texts texts{"VEM-selectie", "Het opslaan is geannuleerd."};
};

// The row's full description ends with the command's place and message.
void ExpectReportedBy(const vemkern::VemError& e, const ErrorRow& row) {
    // Only the end is compared, because the front of the description comes from the failure itself
    // and differs per cause.
    const std::string tail =
        std::string("\r\nVEMAPP.") + row.moduleText + "." + row.procedureText + "\r\n\t" + row.message;
    EXPECT_EQ(e.Source(), std::string("VEMAPP.") + row.moduleText + "." + row.procedureText);
    // Must stop the check here: with a shorter description the unsigned subtraction below would
    // wrap around and substr would throw.
    ASSERT_GE(e.Description().size(), tail.size());
    EXPECT_EQ(e.Description().substr(e.Description().size() - tail.size()), tail) << e.Description();
}

TEST_F(ExportCommandTest, TheSaveDialogIsSetUpAlikeForEveryCommand) {
    for (Command command : kAllCommands) {
        platform.saveRequests.clear();
        ExportCommands::Run(command, ThreeRows(true), texts);
        ASSERT_EQ(platform.saveRequests.size(), 1u) << NameOf(command);
        const SaveDialogRequest& request = platform.saveRequests[0];
        EXPECT_EQ(request.title, "Opslaan van geselecteerde records");
        using Filters = std::vector<std::pair<std::string, std::string>>;
        EXPECT_EQ(request.filters, (Filters{{"Text (*.txt)", "*.txt"}, {"CSV (*.csv)", "*.csv"}}));
        EXPECT_EQ(request.defaultExtension, ".txt");
        EXPECT_EQ(request.initialFileName, "VEM-selectie");
        EXPECT_EQ(request.initialFolder, folders.Documents()) << "nothing chosen yet";
    }
}

// Each dialog opens in the folder last used for its kind of file, per user: the exports
// where the last export went, the other kinds apart; a remembered folder that is gone
// leaves the user's documents folder.
TEST_F(ExportCommandTest, TheSaveDialogOpensWhereTheLastExportWent) {
    const QString elders = folder.Folder() + "/elders";
    ASSERT_TRUE(QDir().mkpath(elders));
    platform.saveAnswers.push_back(elders + "/lijst.txt");
    ExportCommands::Run(Command::SaveSelection, ThreeRows(true), texts);
    ASSERT_TRUE(QFileInfo(elders + "/lijst.txt").isFile());
    ExportCommands::Run(Command::AppendRecords, ThreeRows(true), texts);
    ASSERT_EQ(platform.saveRequests.size(), 2u);
    EXPECT_EQ(platform.saveRequests[1].initialFolder, elders);
    EXPECT_EQ(StartFolderFor(DialogFolders::Kind::CodingResult), folders.Documents()) << "another kind";
    EXPECT_EQ(StartFolderFor(DialogFolders::Kind::OtherEdition), QFileInfo(folder.Folder()).absolutePath())
        << "editions stand side by side";
    ASSERT_TRUE(QDir(elders).removeRecursively());
    EXPECT_EQ(StartFolderFor(DialogFolders::Kind::Export), folders.Documents());
}

// A command tells what it wrote, for the window to say so: the record lines (not the
// header) and the file; nothing when it wrote nothing.
TEST_F(ExportCommandTest, ACommandTellsTheRecordsItWroteAndTheFile) {
    // The order matters: the first two runs create the files to which the last two append. Of
    // three rows with two selected, the commands for the whole list count 3 and those for selected
    // rows 2; the header line in alles.txt adds nothing.
    const struct {
        Command command;
        const char* name;
        int64_t records;
    } gevallen[] = {
        {Command::SaveSelection, "alles.txt", 3},
        {Command::SaveRecords, "gekozen.csv", 2},
        {Command::AppendRecords, "alles.txt", 2},
        {Command::AppendSelection, "gekozen.csv", 3},
    };
    for (const auto& geval : gevallen) {
        platform.saveAnswers.push_back(ToQt(PathOf(geval.name)));
        const auto written = ExportCommands::Run(geval.command, ThreeRows(true), texts);
        ASSERT_TRUE(written) << NameOf(geval.command);
        EXPECT_EQ(written->records, geval.records) << NameOf(geval.command);
        EXPECT_EQ(written->path, ToQt(PathOf(geval.name)));
    }
    EXPECT_FALSE(ExportCommands::Run(Command::SaveSelection, ThreeRows(true), texts)) << "cancelled";
    // alles.txt exists since the loop above, so this run reaches the overwrite question, and the
    // No queued below makes the result empty.
    platform.saveAnswers.push_back(ToQt(PathOf("alles.txt")));
    platform.answers.push_back(MsgAnswer::No);
    EXPECT_FALSE(ExportCommands::Run(Command::SaveSelection, ThreeRows(true), texts)) << "not overwritten";
}

// A folder named outside Windows-1252: the dialog opens there again, and a file chosen
// there is written under exactly that name.
TEST(ExportInOneFolder, NamedOutsideWindows1252) {
    RecordingPlatform platform;
    DialogFolderStore folders;
    TempProgramFolder folder(QStringLiteral("\u0141\u00f3d\u017a \u65e5\u672c"));
    const QString chosen = folder.Folder() + QStringLiteral("/selectie \u00e9\u0141.txt");
    platform.saveAnswers.push_back(chosen);
    ExportCommands::Run(Command::SaveSelection, ThreeRows(true), {"VEM-selectie", "Geannuleerd."});
    EXPECT_TRUE(QFileInfo(chosen).isFile());
    EXPECT_TRUE(platform.messages.empty());
    ExportCommands::Run(Command::SaveSelection, ThreeRows(true),
                        {"VEM-selectie", "Geannuleerd."}); // cancelled
    ASSERT_EQ(platform.saveRequests.size(), 2u);
    EXPECT_EQ(platform.saveRequests[1].initialFolder, folder.Folder());
}

TEST_F(ExportCommandTest, CancellingSaysSoAndLeavesTheDiskAlone) {
    // The file has the name the dialog proposes, with the default extension: a command that fell
    // back on the proposal after a cancel would change or question it.
    folder.Write("VEM-selectie.txt", kExisting);
    for (Command command : kAllCommands) {
        platform.messages.clear();
        ExportCommands::Run(command, ThreeRows(true), texts); // no answer queued: cancelled
        ASSERT_EQ(platform.messages.size(), 1u) << NameOf(command);
        EXPECT_EQ(platform.messages[0].text, "Het opslaan is geannuleerd.");
        EXPECT_EQ(platform.messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(platform.messages[0].title, "VEMAPP");
        EXPECT_EQ(Disk(), Only("VEM-selectie.txt", kExisting));
    }
}

TEST_F(ExportCommandTest, TheSettingsGiveTheProposedNameAndTheCancelText) {
    // Written before the settings object is made, so both values are there whenever it reads the
    // file.
    folder.Write("VEM.ini", "[MDIForm]\r\nMDISaveFileName=Mijn lijst\r\n[MSGBOXTEXT]\r\nAnnuleerOpslaan=Niet "
                            "opgeslagen.\r\n");
    const CReadIniFile ini;
    // One cancelled run shows both settings: the proposed name in the recorded request, the cancel
    // text in the message.
    ExportCommands::Run(Command::SaveRecords, ThreeRows(true), ini);
    ASSERT_EQ(platform.saveRequests.size(), 1u);
    EXPECT_EQ(platform.saveRequests[0].initialFileName, "Mijn lijst");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Niet opgeslagen.");
}

struct ContentCase {
    Command command;
    const char* fileName;
    bool someSelected; // rows 1 and 3 of 3, or none
    // Without a value no file is written beforehand, so a save command creates it and asks
    // nothing; with a value the command finds a file with these bytes.
    std::optional<std::string> before;
    std::string after;
};

// GoogleTest finds this by the argument's type and uses it to describe a case, instead of dumping
// the bytes of the struct.
void PrintTo(const ContentCase& c, std::ostream* os) {
    *os << NameOf(c.command) << " to " << c.fileName
        << (c.someSelected ? ", rows 1 and 3 selected" : ", none selected");
}

class CommandContent : public ExportCommandTest, public testing::WithParamInterface<ContentCase> {};

TEST_P(CommandContent, WritesTheExactBytes) {
    const ContentCase& c = GetParam();
    if (c.before)
        folder.Write(c.fileName, *c.before);
    Run(c.command, c.fileName, ThreeRows(c.someSelected));
    // The streamed part is evaluated just when the check fails, so messages[0] is read only if
    // there is a message.
    EXPECT_TRUE(platform.messages.empty()) << platform.messages[0].text;
    EXPECT_EQ(Disk(), Only(c.fileName, c.after));
}

// Must stand below the lines it joins: constants in one source file that need run-time
// initialisation get it in order of definition, and an earlier place would join strings not yet
// built.
const std::string kAllText = kText1 + kText2 + kText3;
const std::string kAllCsv = kCsv1 + kCsv2 + kCsv3;

// No save case has a file beforehand, so no overwrite question gets in the way; that question has
// its own test. Where nothing is selected, the commands for selected rows still succeed: a new
// file then holds its header alone, and an appended file keeps its bytes.
INSTANTIATE_TEST_SUITE_P(
    Export, CommandContent,
    testing::Values(
        // Whole list: every row, in both formats and whatever is selected.
        ContentCase{Command::SaveSelection, "lijst.txt", true, {}, kTextHeader + kAllText},
        ContentCase{Command::SaveSelection, "lijst.txt", false, {}, kTextHeader + kAllText},
        ContentCase{Command::SaveSelection, "lijst.csv", true, {}, kAllCsv},
        ContentCase{Command::SaveSelection, "lijst.csv", false, {}, kAllCsv},
        ContentCase{Command::AppendSelection, "lijst.txt", true, kExisting, kExisting + kAllText},
        ContentCase{Command::AppendSelection, "lijst.txt", false, kExisting, kExisting + kAllText},
        ContentCase{Command::AppendSelection, "lijst.csv", true, kExisting, kExisting + kAllCsv},
        ContentCase{Command::AppendSelection, "lijst.csv", false, kExisting, kExisting + kAllCsv},
        // Selected rows only; the CSV header only when a file of selected rows is made.
        ContentCase{Command::SaveRecords, "lijst.txt", true, {}, kTextHeader + kText1 + kText3},
        ContentCase{Command::SaveRecords, "lijst.txt", false, {}, kTextHeader},
        ContentCase{Command::SaveRecords, "lijst.csv", true, {}, kCsvHeader + kCsv1 + kCsv3},
        ContentCase{Command::SaveRecords, "lijst.csv", false, {}, kCsvHeader},
        ContentCase{Command::AppendRecords, "lijst.txt", true, kExisting, kExisting + kText1 + kText3},
        ContentCase{Command::AppendRecords, "lijst.txt", false, kExisting, kExisting},
        ContentCase{Command::AppendRecords, "lijst.csv", true, kExisting, kExisting + kCsv1 + kCsv3},
        ContentCase{Command::AppendRecords, "lijst.csv", false, kExisting, kExisting},
        // The extension in capitals chooses the same format.
        ContentCase{Command::SaveSelection, "LIJST.TXT", false, {}, kTextHeader + kAllText},
        ContentCase{Command::SaveRecords, "Lijst.Csv", true, {}, kCsvHeader + kCsv1 + kCsv3},
        ContentCase{Command::AppendRecords, "LIJST.CSV", true, kExisting, kExisting + kCsv1 + kCsv3}),
    [](const testing::TestParamInfo<ContentCase>& info) {
        // Test names may not hold a dot and must be unique within the suite. SaveSelection to
        // lijst.txt with a selection gives "OpslaanSelectie_lijst_txt_selection"; the cases in
        // capitals differ from the others by letter case.
        std::string name = std::string(NameOf(info.param.command)) + "_" + info.param.fileName +
                           (info.param.someSelected ? "_selection" : "_noselection");
        for (char& ch : name)
            if (ch == '.')
                ch = '_';
        return name;
    });

// Every command: a name or main name that a spreadsheet would run as a formula is written
// as text in CSV (an apostrophe in front) and byte for byte in a text file.
TEST_F(ExportCommandTest, FormulaLikeFieldsAreTextInCsvAndUnchangedInText) {
    FakeListRows list;
    list.rows = {{{"311110", "100001", "01", "=HYPERLINK(\"http://x\")", "@SUM(A1)"}, true},
                 {{"421230", "200002", "02", "+1+cmd|' /C calc'!A0", "\tTab"}, true}};
    const std::string csv = "311110;100001;01;\"'=HYPERLINK(\"\"http://x\"\")\";'@SUM(A1);\r\n"
                            "421230;200002;02;'+1+cmd|' /C calc'!A0;'\tTab;\r\n";
    const auto padded = [](const std::string& name) {
        return name + std::string(95 - name.size(), ' ');
    };
    const std::string text = "311110 100001 01 " + padded("=HYPERLINK(\"http://x\")") + "@SUM(A1) \r\n" +
                             "421230 200002 02 " + padded("+1+cmd|' /C calc'!A0") + "\tTab \r\n";
    for (Command command : kAllCommands) {
        for (const std::string name : {"lijst.csv", "lijst.txt"}) {
            folder.Write(name, "");
            platform.answers = {MsgAnswer::Yes};
            Run(command, name, list);
            const std::string header = !ExportContent::CreatesFile(command) ? ""
                                       : name == "lijst.txt"                ? kTextHeader
                                       : command == Command::SaveRecords    ? kCsvHeader
                                                                            : "";
            EXPECT_EQ(Disk().at(name), header + (name == "lijst.csv" ? csv : text))
                << NameOf(command) << " " << name;
            folder.Remove(name);
        }
    }
}

TEST_F(ExportCommandTest, AListOfManyChunksIsWrittenWhole) {
    std::string expected = kTextHeader;
    // Built separately from the code under test: 50 letters and 45 spaces fill the 95 characters
    // of the name column.
    for (int32_t i = 0; i < 40000; ++i)
        expected += "311110 " + std::to_string(100000 + i) + " 01 " + std::string(50, 'n') +
                    std::string(45, ' ') + "Hoofd \r\n";
    Run(Command::SaveSelection, "lijst.txt", ManyRows(40000));
    const std::string written = Disk().at("lijst.txt");
    EXPECT_EQ(written.size(), expected.size());
    // Compared as a plain truth value, so a difference does not print two texts of 40000 lines;
    // the size check above gives a short first clue.
    EXPECT_TRUE(written == expected);
}

TEST_F(ExportCommandTest, AnExistingFileIsOverwrittenOnlyOnYes) {
    // The expected bytes are those for SaveRecords, rows 1 and 3. SaveSelection writes row 2 as
    // well, so its Yes is handled apart below, while No and Cancel give the old content for both.
    const std::pair<MsgAnswer, std::string> answers[] = {{MsgAnswer::Yes, kTextHeader + kText1 + kText3},
                                                         {MsgAnswer::No, kExisting},
                                                         {MsgAnswer::Cancel, kExisting}};
    for (Command command : {Command::SaveSelection, Command::SaveRecords}) {
        for (const auto& [answer, after] : answers) {
            folder.Write("lijst.txt", kExisting);
            // Messages pile up over the runs, so they are cleared to let the count below speak for
            // one run.
            platform.messages.clear();
            platform.answers = {answer};
            Run(command, "lijst.txt", ThreeRows(true));
            ASSERT_EQ(platform.messages.size(), 1u) << "nothing but the question is shown";
            EXPECT_EQ(platform.messages[0].text, "Het bestand " + PathOf("lijst.txt") +
                                                     " bestaat al. \r\nWilt u dit bestand overschrijven ?");
            EXPECT_EQ(platform.messages[0].buttons, MsgButtons::YesNoCancel);
            const std::string expected = command == Command::SaveSelection && answer == MsgAnswer::Yes
                                             ? kTextHeader + kAllText
                                             : after;
            EXPECT_EQ(Disk(), Only("lijst.txt", expected)) << NameOf(command) << " answer " << int(answer);
        }
    }
}

// A link chosen in the dialog: the question names the file it leads to, which a Yes
// overwrites (the link stays); another user's link in a shared sticky folder (as /tmp) is
// refused by every command before anything is written.
TEST_F(ExportCommandTest, ALinkIsNamedWithItsFileOrRefusedInASharedStickyFolder) {
    folder.Write("elders/lijst.txt", kExisting);
    const QString target = folder.Full("elders/lijst.txt");
    ASSERT_TRUE(QFile::link(target, folder.Full("link.txt")));
    platform.answers = {MsgAnswer::Yes};
    Run(Command::SaveRecords, "link.txt", ThreeRows(true));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].shown, "Het bestand " + folder.Full("link.txt") + " verwijst naar " +
                                              target + ", dat al bestaat. \r\nWilt u " + target +
                                              " overschrijven ?");
    EXPECT_EQ(platform.messages[0].shown, ExportCommands::OverwriteQuestion(folder.Full("link.txt")));
    EXPECT_TRUE(QFileInfo(folder.Full("link.txt")).isSymLink());
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), kTextHeader + kText1 + kText3);

    if (::geteuid() != 0) {
        std::cout << "[  SKIPPED ] another user's link: giving a link to another user needs the superuser\n";
        return;
    }
    folder.Write("elders/lijst.txt", kExisting);
    QDir().mkpath(folder.Full("gedeeld"));
    ASSERT_EQ(::chmod(QFile::encodeName(folder.Full("gedeeld")).constData(), 01777), 0);
    const QString link = folder.Full("gedeeld/lijst.txt");
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
    for (Command command : kAllCommands) {
        platform.messages.clear();
        platform.answers = {MsgAnswer::Yes};
        Run(command, "gedeeld/lijst.txt", ThreeRows(true));
        ASSERT_EQ(platform.messages.size(), 1u) << NameOf(command);
        EXPECT_EQ(platform.messages[0].shown, ExportCommands::RefusedLinkMessage(link, link))
            << NameOf(command);
        EXPECT_EQ(platform.messages[0].icon, MsgIcon::Exclamation);
        QFile kept(target);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll().toStdString(), kExisting) << NameOf(command);
    }
    EXPECT_EQ(ExportCommands::RefusedLinkMessage(link, link),
              "Het bestand " + link +
                  " is niet opgeslagen: het is een koppeling van een andere gebruiker in een map "
                  "waarin iedereen mag schrijven. Zo'n koppeling kan naar elk bestand wijzen en "
                  "wordt daarom niet gevolgd.\r\nEr is geen bestand gemaakt of gewijzigd.");
}

// A name outside Windows-1252 is written as chosen, never as the file its 8-bit form names.
TEST_F(ExportCommandTest, TheChosenPathIsUsedExactlyAsChosen) {
    const QString chosen = ToQt(folder.Path()) + QString::fromUtf8("/\u0141\u00F3d\u017A \u03A9.txt");
    // The chosen name with a question mark for each character Windows-1252 lacks. The literal is
    // split after \xF3 because the d that follows is a hexadecimal digit and would be read as part
    // of the escape.
    const QString eightBit = folder.Full("?\xF3"
                                         "d? ?.txt"); // "?ód? ?.txt"
    // A decoy: if the path were narrowed to 8 bits on the way, the save would find this file and
    // ask, or the append would change it.
    folder.Write("?\xF3"
                 "d? ?.txt",
                 kExisting);
    const auto run = [&](Command command) {
        platform.saveAnswers.push_back(chosen);
        ExportCommands::Run(command, ThreeRows(true), texts);
    };
    // The first run creates the file and the second adds to it, so the bytes below hold one header
    // and rows 1 and 3 twice. The third run finds the file and is answered No.
    run(Command::SaveRecords);
    run(Command::AppendRecords);
    EXPECT_TRUE(platform.messages.empty());
    platform.answers = {MsgAnswer::No};
    run(Command::SaveRecords);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].shown,
              "Het bestand " + chosen + " bestaat al. \r\nWilt u dit bestand overschrijven ?");
    // The text for a file that cannot be opened keeps it apart from one that is there without
    // content.
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(none)");
    };
    EXPECT_EQ(bytesOf(chosen), kTextHeader + kText1 + kText3 + kText1 + kText3);
    EXPECT_EQ(bytesOf(eightBit), kExisting);
}

TEST_F(ExportCommandTest, AnotherExtensionIsRefusedWithoutTouchingTheDisk) {
    folder.Write("lijst.doc", kExisting);
    for (Command command : kAllCommands) {
        // One name exists and the other does not: the refusal comes before the existence of the
        // file matters, so a save to lijst.doc shows no overwrite question either.
        for (const char* name : {"lijst.doc", "nieuw.xls"}) {
            platform.messages.clear();
            Run(command, name, ThreeRows(true));
            ASSERT_EQ(platform.messages.size(), 1u) << NameOf(command) << " " << name;
            EXPECT_EQ(platform.messages[0].shown,
                      ExportCommands::UnknownExtensionMessage(ToQt(PathOf(name))));
            EXPECT_NE(platform.messages[0].text.find(".txt"), std::string::npos);
            EXPECT_EQ(platform.messages[0].buttons, MsgButtons::Ok);
            EXPECT_EQ(Disk(), Only("lijst.doc", kExisting));
        }
    }
}

// The no-result row is a message, no record: every command says so before the dialog and
// touches no file, whether the row is selected or not.
TEST_F(ExportCommandTest, AListThatFoundNothingIsRefusedBeforeTheDialog) {
    folder.Write("lijst.txt", kExisting);
    for (Command command : kAllCommands) {
        for (bool selected : {false, true}) {
            platform.messages.clear();
            platform.saveRequests.clear();
            FakeListRows list;
            list.rows = {{{"Geen opleidingen gevonden", "", "", "", ""}, selected}};
            list.noResult = true;
            // Queued though the dialog should not open: if it did, the command would have a valid
            // path, and the request and the changed file would give it away.
            platform.saveAnswers.push_back(ToQt(PathOf("lijst.txt")));
            EXPECT_FALSE(ExportCommands::Run(command, list, texts)) << NameOf(command);
            EXPECT_TRUE(platform.saveRequests.empty()) << NameOf(command);
            ASSERT_EQ(platform.messages.size(), 1u) << NameOf(command);
            EXPECT_EQ(platform.messages[0].shown, ExportCommands::NoResultMessage());
            EXPECT_EQ(platform.messages[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(Disk(), Only("lijst.txt", kExisting));
            // The path was not taken, so it is removed; otherwise it would pile up in the queue
            // for the next round.
            platform.saveAnswers.clear();
        }
    }
}

TEST_F(ExportCommandTest, EachCommandReportsItsFailureUnderItsOwnName) {
    struct Case {
        Command command;
        const char* fileName;
        int32_t number;
        const char* what;
        const ErrorRow& row;
    };
    // Saving fails on a folder that does not exist, appending on a file that does not exist. The
    // four cases thus show that a save makes no folder, an append makes no file, and each error is
    // filed under the command that was run.
    const Case cases[] = {
        {Command::SaveSelection, "weg/lijst.txt", ExportFile::kErrPathFileAccess,
         "Cannot create: ", ErrorRows::mnuOpslaanSelectie_Click},
        {Command::SaveRecords, "weg/lijst.csv", ExportFile::kErrPathFileAccess,
         "Cannot create: ", ErrorRows::mnuOpslaanRecords_Click},
        {Command::AppendSelection, "ontbreekt.txt", ExportFile::kErrFileNotFound,
         "File not found: ", ErrorRows::mnuToevoegenSelectie_Click},
        {Command::AppendRecords, "ontbreekt.csv", ExportFile::kErrFileNotFound,
         "File not found: ", ErrorRows::mnuToevoegenRecords_Click},
    };
    for (const Case& c : cases) {
        const vemkern::VemError e = Failure(c.command, c.fileName, ThreeRows(true));
        EXPECT_EQ(e.Number(), c.number) << NameOf(c.command);
        // rfind with position 0 can match at the start alone, so a result of 0 means the
        // description begins with this text.
        EXPECT_EQ(e.Description().rfind(c.what + PathOf(c.fileName), 0), 0u) << e.Description();
        ExpectReportedBy(e, c.row);
        EXPECT_TRUE(Disk().empty()) << "no file is created";
        EXPECT_FALSE(QDir(ToQt(folder.Path()) + "/weg").exists());
    }
}

TEST_F(ExportCommandTest, AFailureReachingTheMenuShowsTheErrorBoxAndTheProgramGoesOn) {
    platform.saveAnswers.push_back(ToQt(PathOf("ontbreekt.txt")));
    MErrorHandler::AtEventEdge([&] { ExportCommands::Run(Command::AppendRecords, ThreeRows(true), texts); });
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(platform.messages[0].text.rfind("Fout 53:", 0), 0u) << platform.messages[0].text;
    EXPECT_NE(platform.messages[0].text.find(ErrorRows::mnuToevoegenRecords_Click.message),
              std::string::npos);

    folder.Write("lijst.txt", kExisting);
    Run(Command::AppendRecords, "lijst.txt", ThreeRows(true));
    EXPECT_EQ(Disk(), Only("lijst.txt", kExisting + kText1 + kText3));
}

TEST_F(ExportCommandTest, AHeaderTooLongForTheNameColumnIsReportedAndWritesNothing) {
    FakeListRows list = ThreeRows(true);
    // One character more than the 95 of the name column. Index 3 is the header text above the
    // names, so the failure comes from the header line and not from a row.
    list.headers[3] = std::string(96, 'k');
    const vemkern::VemError created = Failure(Command::SaveSelection, "nieuw.txt", list);
    EXPECT_EQ(created.Number(), 5);
    ExpectReportedBy(created, ErrorRows::mnuOpslaanSelectie_Click);
    EXPECT_TRUE(Disk().empty());

    folder.Write("lijst.txt", kExisting);
    // Even after a Yes the old bytes must stay, as the error comes while the new content is being
    // produced.
    platform.answers = {MsgAnswer::Yes};
    ExpectReportedBy(Failure(Command::SaveRecords, "lijst.txt", list), ErrorRows::mnuOpslaanRecords_Click);
    EXPECT_EQ(Disk(), Only("lijst.txt", kExisting));

    // Uses the same list with the long header and still succeeds, which shows that the failure
    // belongs to the text format.
    Run(Command::SaveRecords, "lijst.csv", list); // the CSV header is fixed text
    EXPECT_EQ(Disk().at("lijst.csv"), kCsvHeader + kCsv1 + kCsv3);
}

// The list breaks after more than one chunk has gone to disk.
TEST_F(ExportCommandTest, AFailureWhileOverwritingLeavesTheOldFileAsItWas) {
    FakeListRows list = ManyRows(40000);
    // Near the end of the 40000 rows. SaveRecords meets it too, as ManyRows selects all rows.
    list.failingRow = 39000;
    for (Command command : {Command::SaveSelection, Command::SaveRecords}) {
        folder.Write("lijst.txt", kExisting);
        platform.answers = {MsgAnswer::Yes};
        const vemkern::VemError e = Failure(command, "lijst.txt", list);
        // The row is read on the worker pool; the future keeps the exception and get() in
        // OffTheWindow raises it again on the calling thread, with its text intact.
        EXPECT_NE(e.Description().find("list row 39000 cannot be read"), std::string::npos)
            << e.Description();
        EXPECT_EQ(Disk(), Only("lijst.txt", kExisting)) << NameOf(command);
    }
}

TEST_F(ExportCommandTest, ADiskThatFillsUpWhileOverwritingLeavesTheOldFileAsItWas) {
    const FakeListRows list = ManyRows(40000); // about 3.4 MB
    folder.Write("lijst.txt", kExisting);
    platform.answers = {MsgAnswer::Yes};
    // Declared outside the block so the error outlives the limit; the values are replaced by those
    // of the real failure.
    vemkern::VemError e(0, "", "");
    {
        // Files may grow to 1 << 20 = 1048576 bytes while this object lives, less than the list
        // needs. The block ends before the disk is read and compared.
        FileSizeLimit limit(1 << 20);
        e = Failure(Command::SaveSelection, "lijst.txt", list);
    }
    EXPECT_EQ(e.Number(), ExportFile::kErrPathFileAccess);
    EXPECT_EQ(e.Description().rfind("Cannot write: " + PathOf("lijst.txt"), 0), 0u) << e.Description();
    ExpectReportedBy(e, ErrorRows::mnuOpslaanSelectie_Click);
    EXPECT_EQ(Disk(), Only("lijst.txt", kExisting));
}

TEST_F(ExportCommandTest, ADiskThatFillsUpWhileAppendingKeepsWhatWasThere) {
    const FakeListRows list = ManyRows(40000);
    folder.Write("lijst.txt", kExisting);
    vemkern::VemError e(0, "", "");
    {
        FileSizeLimit limit(1 << 20);
        e = Failure(Command::AppendSelection, "lijst.txt", list);
    }
    EXPECT_EQ(e.Number(), ExportFile::kErrPathFileAccess);
    ExpectReportedBy(e, ErrorRows::mnuToevoegenSelectie_Click);
    const std::string after = Disk().at("lijst.txt");
    // Appending promises less than overwriting: part of the new lines may have reached the file,
    // so just the old start and the upper bound of the size are checked.
    EXPECT_EQ(after.substr(0, kExisting.size()), kExisting);
    EXPECT_LE(after.size(), size_t{1} << 20);
}

TEST_F(ExportCommandTest, AppendingToAFullDeviceIsReported) {
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    // The device always answers a write with "no space left". The link gives it a name that ends
    // in .txt, without which the command would refuse the extension before writing.
    ASSERT_TRUE(QFile::link("/dev/full", ToQt(PathOf("vol.txt"))));
    const vemkern::VemError e = Failure(Command::AppendRecords, "vol.txt", ThreeRows(true));
    EXPECT_EQ(e.Number(), ExportFile::kErrPathFileAccess);
    EXPECT_NE(e.Description().find("No space left on device"), std::string::npos) << e.Description();
    ExpectReportedBy(e, ErrorRows::mnuToevoegenRecords_Click);
}

// A writable file in a folder that cannot be written is written directly, and kept whole
// when that fails; a file that cannot be written is kept as it was.
TEST_F(ExportCommandTest, AReadOnlyFolderOrFileKeepsItsFile) {
    const QString dir = ToQt(folder.Path());
    const QString file = ToQt(PathOf("lijst.txt"));
    // The execute bit is there for the folder: without it the files inside could not be reached at
    // all. The same rights are used for the file, where the bit does no harm to the test.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    const auto writable = readOnly | QFileDevice::WriteOwner;
    const struct {
        const char* name;
        QString target; // made read-only
        Command command;
        bool diskFull;
        // Holds the bytes expected on success; without a value the command must fail and the old
        // content must stay.
        std::optional<std::string> written; // nothing: the command fails
    } cases[] = {
        {"save, read-only folder", dir, Command::SaveSelection, false,
         kTextHeader + kText1 + kText2 + kText3},
        {"append, read-only folder", dir, Command::AppendSelection, false,
         kExisting + kText1 + kText2 + kText3},
        {"save, read-only folder, disk full", dir, Command::SaveSelection, true, std::nullopt},
        {"append, read-only folder, disk full", dir, Command::AppendSelection, true, std::nullopt},
        {"save, read-only file", file, Command::SaveSelection, false, std::nullopt},
        {"append, read-only file", file, Command::AppendSelection, false, std::nullopt},
    };
    for (const auto& c : cases) {
        folder.Write("lijst.txt", kExisting);
        // The disk-full cases need a list that passes the size limit; the others write three rows,
        // which fit easily.
        const FakeListRows list = c.diskFull ? ManyRows(40000) : ThreeRows(true);
        platform.answers = {MsgAnswer::Yes};
        std::optional<vemkern::VemError> e;
        {
            // Permission bits do not hold back a superuser, so these cases mean something only
            // while permissions are obeyed. It covers both the change of rights and the run.
            const ObeyPermissions obey;
            QFile::setPermissions(c.target, readOnly);
            // Optional, since most cases run without a limit; when present it is built in place
            // and lasts until the end of the block.
            const std::optional<FileSizeLimit> limit =
                c.diskFull ? std::optional<FileSizeLimit>(std::in_place, 1 << 20) : std::nullopt;
            // Failure() cannot be used here, because two of the cases are meant to succeed; the
            // error is kept if there is one.
            try {
                Run(c.command, "lijst.txt", list);
            } catch (const vemkern::VemError& error) {
                e = error;
            }
            // The rights are given back after success and failure alike, or the next round could
            // not write its starting file.
            QFile::setPermissions(c.target, writable);
        }
        // An error and expected bytes exclude each other: a case with written set must raise
        // nothing, one without it must raise.
        EXPECT_EQ(e.has_value(), !c.written) << c.name << ": " << (e ? e->Description() : "");
        if (e) {
            EXPECT_EQ(e->Number(), ExportFile::kErrPathFileAccess) << c.name;
        }
        EXPECT_EQ(Disk(), Only("lijst.txt", c.written.value_or(kExisting))) << c.name;
    }
}

} // namespace

namespace {

using ExportEncoding::Encoding;

// In UTF-8 every command writes the same lines as in Windows-1252, converted, with widths
// still counted in characters; a new CSV file starts with a byte-order mark, a text file not.
TEST_F(ExportCommandTest, InUtf8EveryCommandWritesTheSameLinesConverted) {
    for (Command command : kAllCommands) {
        for (const char* ext : {".txt", ".csv"}) {
            const std::string w1252 = std::string("w1252") + ext;
            const std::string utf8 = std::string("utf8") + ext;
            // Both files must exist beforehand: the appends need them, and the saves then ask, for
            // which one Yes per run is queued below.
            folder.Write(w1252, ExportContent::CreatesFile(command) ? "" : kExisting);
            folder.Write(utf8, ExportContent::CreatesFile(command) ? "" : kExisting);
            // The first run takes the first path and the second run the second, so the order must
            // match the two calls below.
            platform.saveAnswers = {ToQt(PathOf(w1252)), ToQt(PathOf(utf8))};
            platform.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
            ExportCommands::Run(command, ThreeRows(true), texts, Encoding::Windows1252);
            ExportCommands::Run(command, ThreeRows(true), texts, Encoding::Utf8);
            const auto disk = Disk();
            const bool bom = ExportContent::CreatesFile(command) && std::string(ext) == ".csv";
            // The Windows-1252 result, converted as a whole, is the expectation for UTF-8; just
            // the byte-order mark of a new CSV file comes on top.
            EXPECT_EQ(disk.at(utf8),
                      (bom ? "\xEF\xBB\xBF" : "") + ExportEncoding::Cp1252ToUtf8(disk.at(w1252)))
                << NameOf(command) << ext;
            folder.Remove(w1252);
            folder.Remove(utf8);
        }
    }
    platform.saveAnswers = {ToQt(PathOf("lijst.txt"))};
    ExportCommands::Run(Command::SaveSelection, ThreeRows(true), texts, Encoding::Utf8);
    // Checks the bytes without the converter. In UTF-8 é takes two bytes, so the name is 16 bytes
    // long but still 15 characters, and 80 spaces remain. The header and the first row are
    // skipped; the third row is plain ASCII and the same in both encodings.
    EXPECT_EQ(Disk().at("lijst.txt").substr(kTextHeader.size() + kText1.size()),
              "421230 200002 02 Caf\xC3\xA9-medewerker" + std::string(80, ' ') + "Horeca \r\n" + kText3);
}

// Appending keeps the file's encoding, told by its byte-order mark or its bytes, whatever
// was chosen; a file of ASCII text only takes the chosen encoding, and UTF-8 lines added to
// it are reported, since the file alone cannot tell.
struct AppendCase {
    const char* name;
    std::string before;
    // gekozen goes into the command; geschreven, bom and gemeld are what must come out: the
    // encoding of the added lines, a mark in front of them, and a message afterwards.
    Encoding gekozen;
    Encoding geschreven;
    bool bom;
    bool gemeld;
};

// Names a case by its file and the chosen encoding, which together tell the rows of the table
// apart.
void PrintTo(const AppendCase& c, std::ostream* os) {
    *os << c.name << (c.gekozen == Encoding::Utf8 ? " with UTF-8 chosen" : " with Windows-1252 chosen");
}

class AppendEncoding : public ExportCommandTest, public testing::WithParamInterface<AppendCase> {};

TEST_P(AppendEncoding, KeepsTheFilesEncoding) {
    const AppendCase& c = GetParam();
    folder.Write(c.name, c.before);
    platform.saveAnswers = {ToQt(PathOf(c.name))};
    ExportCommands::Run(Command::AppendSelection, ThreeRows(true), texts, c.gekozen);
    // The format follows from the extension, as in the command itself; AppendSelection writes all
    // rows and no header.
    const std::string lines = std::string(c.name).ends_with(".csv") ? kAllCsv : kAllText;
    const std::string added = c.geschreven == Encoding::Utf8 ? ExportEncoding::Cp1252ToUtf8(lines) : lines;
    EXPECT_EQ(Disk(), Only(c.name, c.before + (c.bom ? "\xEF\xBB\xBF" : "") + added));
    ASSERT_EQ(platform.messages.size(), c.gemeld ? 1u : 0u);
    if (c.gemeld) {
        // The message has the file's path on a second line, so the user can see which file is
        // meant.
        EXPECT_EQ(platform.messages[0].text, texts.coderingOnbekend + "\r\n" + PathOf(c.name));
    }
}

// In "Caf\xE9\r\n" the byte E9 would open a longer UTF-8 sequence, which the line end breaks off,
// so the file is Windows-1252 even with UTF-8 chosen; C3 A9 is a complete sequence and gives
// UTF-8. For kExisting the choice decides, and just the UTF-8 choice is reported. The literal of
// b.csv is split after the mark because a, b and c are hexadecimal digits and would run into the
// escape.
INSTANTIATE_TEST_SUITE_P(
    Export, AppendEncoding,
    testing::Values(
        AppendCase{"w.txt", "Caf\xE9\r\n", Encoding::Utf8, Encoding::Windows1252, false, false},
        AppendCase{"w.csv", "Caf\xE9;\r\n", Encoding::Windows1252, Encoding::Windows1252, false, false},
        AppendCase{"u.txt", "Caf\xC3\xA9\r\n", Encoding::Windows1252, Encoding::Utf8, false, false},
        AppendCase{"b.csv",
                   "\xEF\xBB\xBF"
                   "abc;\r\n",
                   Encoding::Windows1252, Encoding::Utf8, false, false},
        AppendCase{"a.txt", kExisting, Encoding::Utf8, Encoding::Utf8, false, true},
        AppendCase{"a.csv", kExisting, Encoding::Windows1252, Encoding::Windows1252, false, false},
        AppendCase{"e.csv", "", Encoding::Utf8, Encoding::Utf8, true, false},
        AppendCase{"e.txt", "", Encoding::Utf8, Encoding::Utf8, false, false}));

} // namespace
