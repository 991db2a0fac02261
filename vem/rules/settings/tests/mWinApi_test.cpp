/*
 * Pins down how ReadIniString finds and trims a value, using real files written to a temporary
 * folder. A table of small files covers the parsing rules, one per case: how names match, what is
 * stripped, which duplicate counts and when the default is returned. Separate tests cover missing
 * files, the joining of folder and file name, and content that is no settings file at all.
 */
#include "rules/settings/mWinApi.h"
#include "testsupport/TempProgramFolder.h"

#include <cctype>
#include <gtest/gtest.h>
#include <random>

using namespace std::string_literals;

namespace {

// Differs from every value in the test files, so that a returned default cannot be mistaken for a
// value found or for an empty one.
constexpr const char* kDefault = "DEFAULT";

struct IniCase {
    const char* name;
    // A std::string, because one case holds a NUL byte, at which a plain C string would end.
    std::string content;
    const char* section;
    const char* key;
    std::string expected;
};

// Lets gtest name the case in its messages instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const IniCase& c) {
    return out << c.name;
}

// "first key wins" -> "first_key_wins", as test names allow.
std::string TestName(std::string text) {
    // The cast matters for bytes above 127: isalnum is undefined for negative values.
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return text;
}

class IniRules : public testing::TestWithParam<IniCase> {};

TEST_P(IniRules, LookUp) {
    const IniCase& c = GetParam();
    TempProgramFolder folder;
    folder.Write("VEM.ini", c.content);
    EXPECT_EQ(mWinApi::ReadIniString(folder.Path(), "VEM.ini", c.section, c.key, kDefault), c.expected);
}

const std::string k1600(1600, 'x');

// Some results follow from the order of the steps. Blanks are trimmed before quotes are stripped,
// so blanks inside the quotes survive. The search ends at the next section line once the wanted
// section has been entered, so a second [S] is not reached. "[T" lacks its "]" and is therefore an
// ordinary line without "=", which leaves A in section S.
INSTANTIATE_TEST_SUITE_P(
    ReadIniString, IniRules,
    testing::Values(
        IniCase{"plain", "[PADEN]\r\nPADProgBestanden=\\Programma\\\r\n", "PADEN", "PADProgBestanden",
                "\\Programma\\"},
        IniCase{"key written in lower case", "[PADEN]\r\npadprogbestanden=x\r\n", "PADEN", "PADProgBestanden",
                "x"},
        IniCase{"section in other case", "[paden]\r\nA=x\r\n", "PADEN", "A", "x"},
        IniCase{"accented names ignore case", "[SECTI\xC9]\r\n\xC9\xC9N=x\r\n", "secti\xE9", "\xE9\xE9n",
                "x"},
        IniCase{"blanks and tabs around names", "  [ \tS \t]  \r\n \t A \t= x\r\n", "S", "A", "x"},
        IniCase{"blanks and tabs around the value", "[S]\r\nA= \t waarde met spaties \t \r\n", "S", "A",
                "waarde met spaties"},
        IniCase{"double quotes stripped", "[S]\r\nA=\" x \"\r\n", "S", "A", " x "},
        IniCase{"single quotes stripped", "[S]\r\nA=' x '\r\n", "S", "A", " x "},
        IniCase{"unlike quotes kept", "[S]\r\nA=\"x'\r\n", "S", "A", "\"x'"},
        IniCase{"a lone quote kept", "[S]\r\nA=\"\r\n", "S", "A", "\""},
        IniCase{"value after the first equals sign", "[S]\r\nA=b=c\r\n", "S", "A", "b=c"},
        IniCase{"first key wins", "[S]\r\nA=1\r\na=2\r\n", "S", "A", "1"},
        IniCase{"first section wins", "[S]\r\nA=1\r\n[s]\r\nA=2\r\n", "S", "A", "1"},
        IniCase{"a later section of the name is not searched", "[S]\r\nB=1\r\n[S]\r\nA=2\r\n", "S", "A",
                kDefault},
        IniCase{"empty value is not the default", "[S]\r\nA=\r\n", "S", "A", ""},
        IniCase{"blank value is empty", "[S]\r\nA= \t \r\n", "S", "A", ""},
        IniCase{"absent key", "[S]\r\nB=1\r\n", "S", "A", kDefault},
        IniCase{"absent section", "[T]\r\nA=1\r\n", "S", "A", kDefault},
        IniCase{"key of another section", "[T]\r\nA=1\r\n[S]\r\nB=2\r\n", "S", "A", kDefault},
        IniCase{"key before any section", "A=1\r\n[S]\r\n", "S", "A", kDefault},
        IniCase{"line without equals sign ignored", "[S]\r\nA\r\nA=2\r\n", "S", "A", "2"},
        IniCase{"unclosed bracket is no section", "[S]\r\n[T\r\nA=1\r\n", "S", "A", "1"},
        IniCase{"LF and lone CR end lines", "[S]\nA=1\rB=2", "S", "B", "2"},
        IniCase{"last line without line end", "[S]\r\nA=1", "S", "A", "1"},
        IniCase{"1600 characters cut to 1499", "[S]\r\nA=" + k1600 + "\r\n", "S", "A", k1600.substr(0, 1499)},
        IniCase{"1499 characters kept", "[S]\r\nA=" + k1600.substr(0, 1499), "S", "A", k1600.substr(0, 1499)},
        IniCase{"NUL ends the value", "[S]\r\nA=ab\0cd\r\n"s, "S", "A", "ab"},
        IniCase{"8-bit bytes kept", "[S]\r\nA=Be\xEBindigd caf\xE9 \x80\r\n", "S", "A",
                "Be\xEBindigd caf\xE9 \x80"}),
    [](const testing::TestParamInfo<IniCase>& info) { return TestName(info.param.name); });

TEST(ReadIniString, MissingFileOrFolderGivesTheDefault) {
    TempProgramFolder folder;
    EXPECT_EQ(mWinApi::ReadIniString(folder.Path(), "VEM.ini", "S", "A", kDefault), kDefault);
    // Makes VEM.ini a folder: the path now exists but cannot be opened as a file.
    folder.Write("VEM.ini/inside", "");
    EXPECT_EQ(mWinApi::ReadIniString(folder.Path(), "VEM.ini", "S", "A", kDefault), kDefault);
}

TEST(ReadIniString, JoinsFolderAndFileAcceptingBothSeparators) {
    TempProgramFolder folder;
    folder.Write("sub/dir/x.ini", "[S]\r\nA=found\r\n");
    EXPECT_EQ(mWinApi::ReadIniString(folder.Path() + "\\sub\\dir", "x.ini", "S", "A", kDefault), "found");
    EXPECT_EQ(mWinApi::ReadIniString(folder.Path() + "/sub", "dir\\x.ini", "S", "A", kDefault), "found");
    // With an empty folder the file name is used as the whole path, without a leading separator.
    EXPECT_EQ(mWinApi::ReadIniString("", folder.Path() + "/sub/dir/x.ini", "S", "A", kDefault), "found");
}

TEST(ReadIniString, SurvivesFilesThatAreNoSettingsFile) {
    TempProgramFolder folder;
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(20261220);
    std::string binary(200000, '\0');
    for (char& c : binary)
        c = static_cast<char>(random() & 0xFF);
    folder.Write("binary.ini", binary);
    const std::string fromBinary = mWinApi::ReadIniString(folder.Path(), "binary.ini", "S", "A", kDefault);
    // Whether random bytes contain a matching key is not settled here; only the limit holds either
    // way, 1500 characters less the closing NUL.
    EXPECT_LE(fromBinary.size(), 1499u);

    const std::string longLine(5 * 1024 * 1024, 'y');
    folder.Write("long.ini", "[S]\r\nA=" + longLine);
    EXPECT_EQ(mWinApi::ReadIniString(folder.Path(), "long.ini", "S", "A", kDefault),
              longLine.substr(0, 1499));
    folder.Write("oneline.ini", longLine);
    // The whole file is one line without a section, so the lookup runs to the end and finds
    // nothing.
    EXPECT_EQ(mWinApi::ReadIniString(folder.Path(), "oneline.ini", "S", "A", kDefault), kDefault);

    // A NUL inside a name counts as a character. "[S\0x]" has a name of three bytes and does not
    // use up the first section S, and "A\0" is longer than "A", so the value comes from the line
    // "A=2".
    folder.Write("nul.ini", "[S\0x]\r\n\0\0\0\r\n[S]\r\nA\0=1\r\nA=2\r\n"s);
    EXPECT_EQ(mWinApi::ReadIniString(folder.Path(), "nul.ini", "S", "A", kDefault), "2");
}

} // namespace
