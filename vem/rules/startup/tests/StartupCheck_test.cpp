#include "rules/startup/StartupCheck.h"

#include "rules/settings/CReadIniFile.h"
#include "rules/startup/CFiles.h"
#include "rules/startup/MFormMainActies_Start.h"
#include "rules/startup/tests/StartFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using StartupCheck::Message;

const std::string kDataMessageOne = "Dit bestand ontbreekt:\r\n";
const std::string kDataMessageMany = "Deze bestanden ontbreken:\r\n";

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

std::ostream& operator<<(std::ostream& out, const StartCase& c) {
    return out << c.name;
}

class StartMessages : public testing::TestWithParam<StartCase> {};

TEST_P(StartMessages, CheckComposeAndDecide) {
    const StartCase& c = GetParam();
    StartFolder folder;
    for (int index : c.removed)
        folder.RemoveFile(index);
    for (int index : c.folders)
        folder.FolderInPlace(index);

    CFiles files;
    StartupCheck::AddRequiredFiles(files, CReadIniFile());
    const auto missing = StartupCheck::CheckRequiredFiles(files);
    const auto message =
        StartupCheck::ComposeMessage(missing, StartupCheck::MessageTexts::From(CReadIniFile()));

    ASSERT_EQ(files.Count(), 26);
    for (int index = 1; index <= 26; ++index) {
        EXPECT_EQ(files.FileNaam(index), StartFolder::Relative(index));
        const bool gone = std::ranges::count(c.removed, index) + std::ranges::count(c.folders, index) > 0;
        EXPECT_EQ(files.aanwezig(index), !gone) << "file " << index;
    }
    if (c.text.empty()) {
        EXPECT_FALSE(message.has_value());
    } else {
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(message->text, c.text);
        EXPECT_EQ(message->buttons, c.buttons);
        EXPECT_EQ(message->icon, c.icon);
    }
    EXPECT_EQ(StartupCheck::GoesOn(message, c.answer), c.goesOn);
}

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

TEST(StartupCheck, WithoutSettingsFileEveryFileIsMissingAndTheStartStops) {
    TempProgramFolder empty;
    CFiles files;
    StartupCheck::AddRequiredFiles(files, CReadIniFile());
    const auto missing = StartupCheck::CheckRequiredFiles(files);
    EXPECT_EQ(missing.data.size(), 8u);
    EXPECT_EQ(missing.documents.size(), 18u);
    EXPECT_EQ(missing.data.front(), "LEEGLEEG");
    const auto message =
        StartupCheck::ComposeMessage(missing, StartupCheck::MessageTexts::From(CReadIniFile()));
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->icon, MsgIcon::Critical);
    EXPECT_TRUE(message->text.starts_with("LEEG\r\n\r\n - LEEGLEEG\r\n - LEEGLEEG"));
    EXPECT_TRUE(message->text.ends_with("LEEGLEEG\r\n\r\nLEEG\r\nLEEG"));
    EXPECT_FALSE(StartupCheck::GoesOn(message, MsgAnswer::Ok));
}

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
    for (int entry = 1; entry <= 26; ++entry)
        EXPECT_EQ(MFormMainActies::OpeningsschermItem(entry), expected[entry]) << "entry " << entry;
}

} // namespace
