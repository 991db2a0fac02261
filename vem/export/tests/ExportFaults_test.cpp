// The export commands when the disk lets them down between the save dialog and the last
// byte: a target that cannot be written (also for the superuser), a folder that goes away
// after the dialog, a disk that fills up on a new file. Every failure is reported and the
// old file stays as it was.

#include "export/ExportCommands.h"

#include "FakeListRows.h"
#include "FileSizeLimit.h"
#include "io/export/ExportFile.h"
#include "rules/errors/MErrorHandler.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vemkern/VemError.h>
#include <vemkern/testing/Raised.h>

using ExportCommands::Command;

namespace {

const std::string kExisting = "al aanwezig\r\n";

FakeListRows Rows(int32_t count) {
    FakeListRows list;
    for (int32_t i = 0; i < count; ++i)
        list.rows.push_back(
            {{"311110", std::to_string(100000 + i), "01", std::string(50, 'n'), "Hoofd"}, true});
    return list;
}

// The recording platform, with something happening to the disk while the save dialog or
// the overwrite question is open.
class DiskChangingPlatform final : public IPlatform {
public:
    DiskChangingPlatform() { SetPlatform(this); } // after the recording platform set itself
    ~DiskChangingPlatform() override { SetPlatform(nullptr); }

    MsgAnswer MessageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                         const std::string& title) override {
        const MsgAnswer answer = recording.MessageBox(text, buttons, icon, title);
        if (buttons == MsgButtons::YesNoCancel && whileAsking)
            whileAsking();
        return answer;
    }
    std::optional<QString> SaveFileName(const SaveDialogRequest& request) override {
        auto answer = recording.SaveFileName(request);
        if (whileChoosing)
            whileChoosing();
        return answer;
    }
    void OpenDocument(const QString& path, DocumentRefused refused) override {
        recording.OpenDocument(path, std::move(refused));
    }

    RecordingPlatform recording;
    std::function<void()> whileChoosing;
    std::function<void()> whileAsking;
};

class ExportFaults : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return folder.Path() + "/" + name; }

    // The failure the command reports; it must report one.
    vemkern::VemError Failure(Command command, const std::string& name, const IListRows& list) {
        platform.recording.saveAnswers.push_back(ToQt(PathOf(name)));
        return vemkern::Raised([&] { ExportCommands::Run(command, list, texts); }, "the command for " + name);
    }

    // Every file under the program folder (with its path below it) and its bytes.
    std::map<std::string, std::string> Disk() const {
        std::map<std::string, std::string> files;
        QDirIterator it(ToQt(folder.Path()), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            files[FromQt(path.mid(static_cast<qsizetype>(folder.Path().size()) + 1))] =
                file.readAll().toStdString();
        }
        return files;
    }

    static void ExpectReportedBy(const vemkern::VemError& e, int32_t number, const std::string& start,
                                 const ErrorRow& row) {
        EXPECT_EQ(e.Number(), number) << e.Description();
        EXPECT_EQ(e.Description().rfind(start, 0), 0u) << e.Description();
        const std::string tail =
            std::string("\r\nVEMAPP.") + row.moduleText + "." + row.procedureText + "\r\n\t" + row.message;
        EXPECT_TRUE(e.Description().ends_with(tail)) << e.Description();
    }

    TempProgramFolder folder;
    DiskChangingPlatform platform;
    ExportCommands::Texts texts{"VEM-selectie", "Het opslaan is geannuleerd."};
};

// A path whose folder is a file cannot be written by anyone, the superuser included.
TEST_F(ExportFaults, AFileInPlaceOfTheFolderIsReportedAndChangesNothing) {
    folder.Write("lijsten", kExisting);
    const struct {
        Command command;
        int32_t number;
        const char* start;
        const ErrorRow& row;
    } cases[] = {
        {Command::SaveSelection, ExportFile::kErrPathFileAccess,
         "Cannot create: ", ErrorRows::mnuOpslaanSelectie_Click},
        {Command::SaveRecords, ExportFile::kErrPathFileAccess,
         "Cannot create: ", ErrorRows::mnuOpslaanRecords_Click},
        {Command::AppendSelection, ExportFile::kErrFileNotFound,
         "File not found: ", ErrorRows::mnuToevoegenSelectie_Click},
        {Command::AppendRecords, ExportFile::kErrFileNotFound,
         "File not found: ", ErrorRows::mnuToevoegenRecords_Click},
    };
    for (const auto& c : cases) {
        const vemkern::VemError e = Failure(c.command, "lijsten/lijst.txt", Rows(3));
        ExpectReportedBy(e, c.number, c.start + PathOf("lijsten/lijst.txt"), c.row);
        EXPECT_EQ(Disk(), (std::map<std::string, std::string>{{"lijsten", kExisting}}));
    }
}

// A folder of the chosen name exists: saving over it asks, then fails; appending fails.
TEST_F(ExportFaults, AFolderOfTheChosenNameIsReportedAndKeptWithItsContent) {
    folder.Write("lijst.txt/binnen.txt", kExisting);
    platform.recording.answers = {MsgAnswer::Yes};
    ExpectReportedBy(Failure(Command::SaveSelection, "lijst.txt", Rows(3)), ExportFile::kErrPathFileAccess,
                     "Cannot create: " + PathOf("lijst.txt"), ErrorRows::mnuOpslaanSelectie_Click);
    ASSERT_EQ(platform.recording.messages.size(), 1u);
    EXPECT_EQ(platform.recording.messages[0].shown,
              ExportCommands::OverwriteQuestion(ToQt(PathOf("lijst.txt"))));
    ExpectReportedBy(Failure(Command::AppendRecords, "lijst.txt", Rows(3)), ExportFile::kErrPathFileAccess,
                     "Cannot open for appending: " + PathOf("lijst.txt"),
                     ErrorRows::mnuToevoegenRecords_Click);
    EXPECT_EQ(Disk(), (std::map<std::string, std::string>{{"lijst.txt/binnen.txt", kExisting}}));
}

TEST_F(ExportFaults, AFolderRemovedAfterTheDialogIsReportedAndNotMadeAgain) {
    const QString lijsten = folder.Full("lijsten");
    const auto removeFolder = [&] {
        QDir(lijsten).removeRecursively();
    };
    const struct {
        const char* name;
        Command command;
        bool removedWhileAsking; // the file exists, and the folder goes while the question is open
        int32_t number;
        const char* start;
        const ErrorRow& row;
    } cases[] = {
        {"new file", Command::SaveRecords, false, ExportFile::kErrPathFileAccess,
         "Cannot create: ", ErrorRows::mnuOpslaanRecords_Click},
        {"overwrite", Command::SaveSelection, true, ExportFile::kErrPathFileAccess,
         "Cannot create: ", ErrorRows::mnuOpslaanSelectie_Click},
        {"append", Command::AppendSelection, false, ExportFile::kErrFileNotFound,
         "File not found: ", ErrorRows::mnuToevoegenSelectie_Click},
    };
    for (const auto& c : cases) {
        folder.Write("lijsten/lijst.txt", kExisting);
        platform.whileChoosing = c.removedWhileAsking ? std::function<void()>() : removeFolder;
        platform.whileAsking = c.removedWhileAsking ? removeFolder : std::function<void()>();
        platform.recording.answers = {MsgAnswer::Yes};
        const vemkern::VemError e = Failure(c.command, "lijsten/lijst.txt", Rows(3));
        ExpectReportedBy(e, c.number, c.start + PathOf("lijsten/lijst.txt"), c.row);
        EXPECT_FALSE(QFileInfo::exists(lijsten)) << c.name;
        EXPECT_TRUE(Disk().empty()) << c.name;
    }
}

// Another program makes the file while a new one is written: it is never replaced unasked.
// The question comes then, and No leaves the other program's file; one that goes after a
// Yes is made anew.
TEST_F(ExportFaults, AFileThatAppearsOrGoesMeanwhileIsAskedAboutOrMadeAnew) {
    const std::string ours =
        "VEMcod OplCod vn Opleidingsbenaming\r\n311110;100000;01;" + std::string(50, 'n') + ";Hoofd;\r\n";
    const struct {
        const char* name;
        bool appears; // else: the file exists and goes while the question is open
        MsgAnswer answer;
        std::string after;
    } cases[] = {
        {"appears, No", true, MsgAnswer::No, kExisting},
        {"appears, Yes", true, MsgAnswer::Yes, ours},
        {"goes after Yes", false, MsgAnswer::Yes, ours},
    };
    for (const auto& c : cases) {
        folder.Remove("lijst.csv");
        platform.recording.messages.clear();
        if (!c.appears)
            folder.Write("lijst.csv", kExisting);
        FakeListRows list = Rows(1);
        if (c.appears)
            list.whileReading = [&] {
                folder.Write("lijst.csv", kExisting);
            };
        platform.whileAsking = c.appears ? std::function<void()>() : [&] {
            folder.Remove("lijst.csv");
        };
        platform.recording.answers = {c.answer};
        platform.recording.saveAnswers.push_back(ToQt(PathOf("lijst.csv")));
        ExportCommands::Run(Command::SaveRecords, list, texts);
        ASSERT_EQ(platform.recording.messages.size(), 1u) << c.name;
        EXPECT_EQ(platform.recording.messages[0].shown,
                  ExportCommands::OverwriteQuestion(ToQt(PathOf("lijst.csv"))));
        EXPECT_EQ(Disk(), (std::map<std::string, std::string>{{"lijst.csv", c.after}})) << c.name;
    }
}

// A new file on a disk that fills up leaves nothing behind: no part file, no temporary.
TEST_F(ExportFaults, ANewFileOnAFullDiskIsReportedAndLeavesNothing) {
    for (const char* name : {"nieuw.txt", "nieuw.csv"}) {
        vemkern::VemError e(0, "", "");
        {
            FileSizeLimit limit(1 << 20);
            e = Failure(Command::SaveRecords, name, Rows(40000)); // about 3.4 MB
        }
        ExpectReportedBy(e, ExportFile::kErrPathFileAccess, "Cannot write: " + PathOf(name),
                         ErrorRows::mnuOpslaanRecords_Click);
        EXPECT_TRUE(Disk().empty()) << name;
    }
}

} // namespace
