#include "rules/startup/StartupCheck.h"

#include "io/settings/CReadIniFile.h"
#include "io/startup/FilePresence.h"
#include "rules/startup/CFiles.h"
#include "rules/startup/MFormMainActies_Start.h"
#include "rules/startup/tests/StartFolder.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using StartupCheck::Message;

const std::string kDataMessageOne = "Dit bestand ontbreekt:\r\n";
const std::string kDataMessageMany = "Deze bestanden ontbreken:\r\n";

// One start: what is wrong in the folder, the answer given, and the message and decision expected.
// Files in removed and in folders both count as missing, and their order in the lists does not
// matter. With an empty text the buttons and icon are not compared.
struct StartCase {
    const char* name;
    std::vector<int> removed;
    std::vector<int> folders; // a folder of the name in place of the file
    MsgAnswer answer;
    std::string text; // empty: no message
    MsgButtons buttons;
    MsgIcon icon;
    bool goesOn;
};

// GoogleTest prints the parameter of a failing case through this operator; without it the struct
// would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const StartCase& c) {
    return out << c.name;
}

class StartMessages : public testing::TestWithParam<StartCase> {};

TEST_P(StartMessages, CheckComposeAndDecide) {
    const StartCase& c = GetParam();
    // Has to exist before the first CReadIniFile below, since its constructor writes the VEM.ini
    // they read.
    StartFolder folder;
    for (int index : c.removed)
        folder.RemoveFile(index);
    for (int index : c.folders)
        folder.FolderInPlace(index);

    CFiles files;
    StartupCheck::AddRequiredFiles(files, CReadIniFile());
    // Does two things: it returns the lines by group and clears the flags in files, which
    // AddRequiredFiles had all set to present. The loop below relies on the second.
    const auto missing = StartupCheck::CheckRequiredFiles(files, CReadIniFile());
    const auto message =
        StartupCheck::ComposeMessage(missing, StartupCheck::MessageTexts::From(CReadIniFile()));

    ASSERT_EQ(files.Count(), 26);
    for (int index = 1; index <= 26; ++index) {
        EXPECT_EQ(files.FileNaam(index), StartFolder::Relative(index));
        // A folder bearing the file's name counts as gone too, so presence means a file and not
        // just an existing path.
        const bool gone = std::ranges::count(c.removed, index) + std::ranges::count(c.folders, index) > 0;
        // The flags are checked for documents as well, even in cases where missing data files keep
        // those documents out of the message.
        EXPECT_EQ(files.aanwezig(index), !gone) << "file " << index;
    }
    if (c.text.empty()) {
        EXPECT_FALSE(message.has_value());
    } else {
        // An assertion rather than an expectation: it leaves the test before an empty optional is
        // dereferenced below.
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(FromQt(message->text), c.text);
        EXPECT_EQ(message->buttons, c.buttons);
        EXPECT_EQ(message->icon, c.icon);
    }
    EXPECT_EQ(StartupCheck::GoesOn(message, c.answer), c.goesOn);
}

// The cases cover no message, the data message and the document question, each message with one
// file and with several. In the first mixed case, {1, 23, 16, 2}, only 23 is a data file, so the
// text is singular and the three documents go unnamed. In {21, 13} the lines come out as 13, then
// 21. The names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    StartupCheck, StartMessages,
    testing::Values(
        StartCase{"nothing_missing", {}, {}, MsgAnswer::Ok, "", MsgButtons::Ok, MsgIcon::None, true},
        StartCase{"one_data_file_and_three_documents",
                  {1, 23, 16, 2},
                  {},
                  MsgAnswer::Ok,
                  "Dit bestand ontbreekt:\r\n\r\n - \\Programma\\bestand23.txt\r\n\r\n"
                  "Zonder dit bestand werkt het programma niet.\r\nHet programma stopt.",
                  MsgButtons::Ok,
                  MsgIcon::Critical,
                  false},
        StartCase{
            "two_data_files_in_index_order",
            {21, 13},
            {},
            MsgAnswer::Ok,
            "Deze bestanden ontbreken:\r\n\r\n - \\Programma\\bestand13.txt\r\n - \\Programma\\bestand21.txt"
            "\r\n\r\nZonder deze bestanden werkt het programma niet.\r\nHet programma stopt.",
            MsgButtons::Ok,
            MsgIcon::Critical,
            false},
        StartCase{"only_the_help_document_answered_yes",
                  {16},
                  {},
                  MsgAnswer::Yes,
                  "Dit bestand ontbreekt:\r\n\r\n - \\Documenten\\bestand16.txt\r\n\r\nToch starten?",
                  MsgButtons::YesNo,
                  MsgIcon::None,
                  true},
        StartCase{
            "two_documents_answered_no",
            {16, 3},
            {},
            MsgAnswer::No,
            "Deze bestanden ontbreken:\r\n\r\n - \\Documenten\\bestand3.txt\r\n - \\Documenten\\bestand16.txt"
            "\r\n\r\nToch starten?",
            MsgButtons::YesNo,
            MsgIcon::None,
            false},
        StartCase{"a_folder_in_place_of_a_document",
                  {},
                  {5},
                  MsgAnswer::Yes,
                  "Dit bestand ontbreekt:\r\n\r\n - \\Documenten\\bestand5.txt\r\n\r\nToch starten?",
                  MsgButtons::YesNo,
                  MsgIcon::None,
                  true},
        StartCase{"a_folder_in_place_of_a_data_file",
                  {},
                  {14},
                  MsgAnswer::Ok,
                  "Dit bestand ontbreekt:\r\n\r\n - \\Programma\\bestand14.txt\r\n\r\n"
                  "Zonder dit bestand werkt het programma niet.\r\nHet programma stopt.",
                  MsgButtons::Ok,
                  MsgIcon::Critical,
                  false}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// Every path is built from "LEEG" then: the lines name the keys instead.
TEST(StartupCheck, WithoutSettingsFileEveryFileIsMissingAndTheStartStops) {
    TempProgramFolder empty;
    CFiles files;
    StartupCheck::AddRequiredFiles(files, CReadIniFile());
    const auto missing = StartupCheck::CheckRequiredFiles(files, CReadIniFile());
    EXPECT_EQ(missing.data.size(), 8u);
    EXPECT_EQ(missing.documents.size(), 18u);
    EXPECT_EQ(missing.data.front(),
              "sleutel PADProgBestanden in [PADEN] en sleutel FileOpleidingenApplicatie in "
              "[BESTANDEN] van VEM.ini ontbreekt of is leeg");
    const auto message =
        StartupCheck::ComposeMessage(missing, StartupCheck::MessageTexts::From(CReadIniFile()));
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->icon, MsgIcon::Critical);
    EXPECT_TRUE(message->text.startsWith("LEEG\r\n\r\n - sleutel PADProgBestanden in [PADEN] en "));
    EXPECT_TRUE(message->text.endsWith("ontbreekt of is leeg\r\n\r\nLEEG\r\nLEEG"));
    EXPECT_FALSE(StartupCheck::GoesOn(message, MsgAnswer::Ok));
}

// A line names a missing file as the settings give it, relative to the program folder;
// a key that is absent or empty is named with its section instead of a path built from
// "LEEG" or nothing, and a value that does not read as relative to the program folder
// shows the path that was tried.
TEST(StartupCheck, EachMissingFileLineSaysWhatWasLookedFor) {
    const struct {
        const char* name;
        std::string replaced; // a line of the settings file ...
        std::string by;       // ... and what takes its place
        int index;            // the missing required file
        std::string line;     // {P}: the program folder
    } cases[] = {
        {"a file key left out", "FileSectorApplicatie=bestand23.txt\r\n", "", 23,
         "sleutel FileSectorApplicatie in [BESTANDEN] van VEM.ini ontbreekt of is leeg"},
        {"an empty file key", "FileHelp=bestand16.txt", "FileHelp=", 16,
         "sleutel FileHelp in [BESTANDEN] van VEM.ini ontbreekt of is leeg"},
        {"an empty documents folder", "PADTekstBestanden=\\Documenten\\", "PADTekstBestanden=", 16,
         "sleutel PADTekstBestanden in [PADEN] van VEM.ini ontbreekt of is leeg"},
        {"a key in a second section of the name", "FileRubriekApplicatie=bestand26.txt\r\n",
         "[BESTANDEN]\r\nFileRubriekApplicatie=bestand26.txt\r\n", 26,
         "sleutel FileRubriekApplicatie in [BESTANDEN] van VEM.ini ontbreekt of is leeg"},
        {"a file of another name", "FileHelp=bestand16.txt", "FileHelp=hulp.txt", 16,
         "\\Documenten\\hulp.txt"},
        {"an absolute folder", "PADTekstBestanden=\\Documenten\\", "PADTekstBestanden=/data/Documenten/", 16,
         "{P}/data/Documenten/bestand16.txt"},
        {"a folder without its leading separator", "PADTekstBestanden=\\Documenten\\",
         "PADTekstBestanden=Documenten/", 16, "{P}Documenten/bestand16.txt"},
    };
    for (const auto& c : cases) {
        StartFolder folder;
        QFile file(folder.Full("VEM.ini"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        std::string ini = file.readAll().toStdString();
        file.close();
        ASSERT_NE(ini.find(c.replaced), std::string::npos) << c.name;
        ini.replace(ini.find(c.replaced), c.replaced.size(), c.by);
        folder.Write("VEM.ini", ini);
        CFiles files;
        const CReadIniFile settings;
        StartupCheck::AddRequiredFiles(files, settings);
        const auto missing = StartupCheck::CheckRequiredFiles(files, settings);
        std::vector<QString> lines = missing.data;
        lines.insert(lines.end(), missing.documents.begin(), missing.documents.end());
        const QString expected =
            QDir::toNativeSeparators(QString::fromStdString(c.line).replace("{P}", folder.Folder()));
        EXPECT_GE(std::ranges::count(lines, expected), 1)
            << c.name << ": " << FromQt(lines.empty() ? "" : lines[0]);
        EXPECT_FALSE(files.aanwezig(c.index)) << c.name;
    }
}

// "1.5" and "2.5" both give 2, as halves go to the even number. "1x" fails for its unread rest,
// while "99999999999", "nan" and "inf" parse but fail the range test.
TEST(StartupCheck, StoredOpstartschermReadsAsANumber) {
    const std::pair<const char*, int32_t> cases[] = {
        {"1", 1},   {"0", 0}, {"2", 2},   {"-1", -1}, {" 1 ", 1},         {"1.5", 2}, {"2.5", 2},
        {"0.4", 0}, {"", 0},  {"abc", 0}, {"1x", 0},  {"99999999999", 0}, {"nan", 0}, {"inf", 0},
    };
    for (const auto& [stored, value] : cases)
        EXPECT_EQ(StartupCheck::OpstartschermValue(stored), value) << '"' << stored << '"';
}

TEST(BlokkeerOntbrekendeDocumenten, OpeningScreenItemOfEveryRequiredFile) {
    // entry -> item, by the registry: documents 1-12 and 17-20 have an item, the rest none.
    const int expected[27] = {-1, 1,  0,  17, 11, 13, 12, 3,  4,  5,  6,  7,  8, -1,
                              -1, -1, -1, 10, 9,  14, 2,  -1, -1, -1, -1, -1, -1};
    // Starts at 1, so expected[0] only fills the place that lets an entry serve as index. Entries
    // 13 to 16 get -1 from the item table itself; 21 to 26 lie past its 20 places and get it from
    // the range check.
    for (int entry = 1; entry <= 26; ++entry)
        EXPECT_EQ(MFormMainActies::OpeningsschermItem(entry), expected[entry]) << "entry " << entry;
}

} // namespace
