#include "io/settings/mWinApi.h"
#include "testsupport/TempProgramFolder.h"

#include <QDateTime>
#include <cctype>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <time.h>

using namespace std::string_literals;

namespace {

// Differs from every value in the files, so a look-up that fell back can be told from one that
// found an empty or a wrong value.
constexpr const char* kDefault = "DEFAULT";

// The content is a std::string because some cases hold NUL bytes: as a plain C string the UTF-16
// case would end after its third byte.
struct IniCase {
    const char* name;
    std::string content;
    const char* section;
    const char* key;
    std::string expected;
};

// Lets googletest show a case by its name; without it a failure would print the bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const IniCase& c) {
    return out << c.name;
}

// "first key wins" -> "first_key_wins", as test names allow.
std::string TestName(std::string text) {
    // The cast is needed because isalnum is undefined for the negative values an 8-bit character
    // has where char is signed. Each other character becomes one underscore, so "UTF-8 mark,
    // values" turns into UTF_8_mark__values. Two names that differ only in such characters would
    // become equal, which googletest refuses.
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return text;
}

class IniRules : public testing::TestWithParam<IniCase> {};

// Each case has a folder of its own, so none can read what another wrote under the same file name.
TEST_P(IniRules, LookUp) {
    const IniCase& c = GetParam();
    TempProgramFolder folder;
    folder.Write("VEM.ini", c.content);
    EXPECT_EQ(mWinApi::ReadIniString(folder.Path(), "VEM.ini", c.section, c.key, kDefault), c.expected);
}

// 101 characters over the limit of 1499, for the case that is cut; its first 1499 serve as the
// case that just fits.
const std::string k1600(1600, 'x');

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
                "Be\xEBindigd caf\xE9 \x80"},
        IniCase{"blanks around the names asked for", "[Padded]\r\nKey=x\r\n", " Padded\t", "\t Key ", "x"},
        IniCase{"blank names on both sides", "[ Padded ]\r\n Key =x\r\n", "  Padded", "Key  ", "x"},
        IniCase{"UTF-8 mark before the first section", "\xEF\xBB\xBF[PADEN]\r\nPADProgBestanden=\\P\\\r\n",
                "PADEN", "PADProgBestanden", "\\P\\"},
        IniCase{"UTF-8 mark, values in Windows-1252", "\xEF\xBB\xBF[S]\r\nA=caf\xC3\xA9 \xE2\x82\xAC\r\n",
                "S", "A", "caf\xE9 \x80"},
        IniCase{"UTF-8 mark before Windows-1252 text", "\xEF\xBB\xBF[S]\r\nA=Financi\xEBle caf\xE9 \x80\r\n",
                "S", "A", "Financi\xEBle caf\xE9 \x80"},
        IniCase{"UTF-8 mark before ASCII text", "\xEF\xBB\xBF[S]\r\nA=plain\r\n", "S", "A", "plain"},
        IniCase{"UTF-8 without mark", "[S]\r\nA=Belgi\xC3\xAB\r\n", "S", "A", "Belgi\xEB"},
        IniCase{"UTF-8 names ignore case", "[SECTI\xC3\x89]\r\n\xC3\x89\xC3\x89N=x\r\n", "secti\xE9",
                "\xE9\xE9n", "x"},
        IniCase{"UTF-8 characters outside Windows-1252",
                "[S]\r\nA=\xC5\x81\xC3\xB3"
                "d\xC5\xBA\r\n",
                "S", "A",
                "?\xF3"
                "d?"},
        IniCase{"UTF-16 LE with its mark", "\xFF\xFE[\0S\0]\0\r\0\n\0A\0=\0\xE9\0\xAC\x20\r\0\n\0"s, "S", "A",
                "\xE9\x80"},
        IniCase{"a lone UTF-8 mark", "\xEF\xBB\xBF", "S", "A", kDefault}),
    [](const testing::TestParamInfo<IniCase>& info) { return TestName(info.param.name); });

TEST(ReadIniString, MissingFileOrFolderGivesTheDefault) {
    TempProgramFolder folder;
    EXPECT_EQ(mWinApi::ReadIniString(folder.Path(), "VEM.ini", "S", "A", kDefault), kDefault);
    // Writing a file below VEM.ini makes VEM.ini itself a folder: the path exists now, but is no
    // file.
    folder.Write("VEM.ini/inside", "");
    EXPECT_EQ(mWinApi::ReadIniString(folder.Path(), "VEM.ini", "S", "A", kDefault), kDefault);
}

// Only a regular file is read: a FIFO would block the start for good, a device such as
// /dev/zero never ends. Either, or a link to one, reads as a missing file.
TEST(ReadIniString, AnythingButARegularFileReadsAsMissing) {
    TempProgramFolder folder;
    // The set-up is asserted because a FIFO that was not made would read as missing too, and the
    // test would pass without testing anything.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.Full("fifo.ini")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", folder.Full("zero.ini")));
    // A link is judged by what it points to, so this one counts as a FIFO and the link to real.ini
    // below as a regular file.
    ASSERT_TRUE(QFile::link(folder.Full("fifo.ini"), folder.Full("tofifo.ini")));
    folder.Write("real.ini", "[S]\r\nA=x\r\n");
    ASSERT_TRUE(QFile::link(folder.Full("real.ini"), folder.Full("toreal.ini")));
    // A reader that opened the FIFO would wait here for a writer that never comes, so a failure
    // can show as a test that does not end.
    for (const char* name : {"fifo.ini", "zero.ini", "tofifo.ini"})
        EXPECT_EQ(mWinApi::ReadIniString(folder.Path(), name, "S", "A", kDefault), kDefault) << name;
    EXPECT_EQ(mWinApi::ReadIniString("", "/dev/zero", "S", "A", kDefault), kDefault);
    EXPECT_EQ(mWinApi::ReadIniString(folder.Path(), "toreal.ini", "S", "A", kDefault), "x")
        << "a link to a regular file is followed";
}

// A start reads every key: the parsed file is kept while its size and modification time
// are unchanged (a settings file of 20 MB is parsed once), and every read still sees the
// file as it is now.
TEST(ReadIniString, KeepsTheParsedFileWhileSizeAndTimeAreUnchanged) {
    TempProgramFolder folder;
    std::string ini = "[S]\r\nA=eerste\r\n";
    // Fills the file to just over 20 MB, some 180,000 keys, with A on top.
    for (int i = 0; ini.size() < (20u << 20); ++i)
        ini += "Sleutel" + std::to_string(i) + "=" + std::string(100, 'w') + "\r\n";
    // Written, then given a time a minute back, as a file that has lain there a while.
    const QDateTime earlier = QDateTime::currentDateTime().addSecs(-60);
    auto write = [&](const std::string& content, const QDateTime& time) {
        folder.Write("VEM.ini", content);
        QFile file(folder.Full("VEM.ini"));
        // setFileTime works on an open file only, and ReadWrite opens it without emptying it, as
        // WriteOnly would.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    auto read = [&](const std::string& key) {
        return mWinApi::ReadIniString(folder.Path(), "VEM.ini", "S", key, kDefault);
    };
    write(ini, earlier);
    EXPECT_EQ(read("A"), "eerste");
    EXPECT_EQ(read("Sleutel130"), std::string(100, 'w'));

    std::string same = ini;
    // Both words have six letters, so the content changes while the size stays the same.
    same.replace(same.find("eerste"), 6, "tweede");
    write(same, earlier);
    // The old text is the right answer here: it proves that the file was not parsed again.
    EXPECT_EQ(read("A"), "eerste") << "same size and time: the parsed file is kept";
    // The new time still lies about 59 seconds back, so it is the changed stamp that counts and
    // not a recent one.
    write(same, earlier.addSecs(1));
    EXPECT_EQ(read("A"), "tweede") << "another time: read again";
    // Keeps the time of the write before it, so that only the size differs.
    write("[S]\r\nA=derde\r\n", earlier.addSecs(1));
    EXPECT_EQ(read("A"), "derde") << "another size: read again";
    // The time is left as the write made it, so it is recent. vierde and vijfde are equally long,
    // so neither size nor, within one clock tick, time can tell the two files apart.
    folder.Write("VEM.ini", "[S]\r\nA=vierde\r\n");
    EXPECT_EQ(read("A"), "vierde") << "written just now, at the same size";
    folder.Write("VEM.ini", "[S]\r\nA=vijfde\r\n");
    EXPECT_EQ(read("A"), "vijfde") << "written again within the same tick of the clock";
    // The kept parse must not answer for a file that is gone.
    folder.Remove("VEM.ini");
    EXPECT_EQ(read("A"), kDefault);
}

// A file changed within a second before it was read may be changed again without its
// time stamp moving (a coarse clock tick, or a time set by a tool): such a file is read
// again at every look-up, while its size, its identity and the stamp itself stay the same.
TEST(ReadIniString, AFileRewrittenAtTheSameSizeAndTimeWithinASecondIsReadAgain) {
    using namespace std::chrono;
    const struct {
        const char* name;
        nanoseconds beforeNow; // the file's time, so long before the read
    } cases[] = {
        {"just now", 0ns},
        {"half a second ago", 500ms},
        {"ahead of the clock", -1h},
    };
    for (const auto& c : cases) {
        TempProgramFolder folder;
        struct stat first {};
        auto write = [&](const std::string& value, timespec time) {
            folder.Write("VEM.ini", "[S]\r\nA=" + value + "\r\n");
            const timespec times[2] = {time, time};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder.Full("VEM.ini")).constData(), times, 0),
                      0);
        };
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        const auto at = nanoseconds(seconds(now.tv_sec)) + nanoseconds(now.tv_nsec) - c.beforeNow;
        const timespec time{static_cast<time_t>(duration_cast<seconds>(at).count()),
                            static_cast<long>((at % seconds(1)).count())};
        write("eerste", time);
        ASSERT_EQ(::stat(QFile::encodeName(folder.Full("VEM.ini")).constData(), &first), 0);
        EXPECT_EQ(mWinApi::ReadIniString(folder.Path(), "VEM.ini", "S", "A", kDefault), "eerste") << c.name;
        write("tweede", time);
        struct stat second {};
        ASSERT_EQ(::stat(QFile::encodeName(folder.Full("VEM.ini")).constData(), &second), 0);
        ASSERT_TRUE(first.st_ino == second.st_ino && first.st_size == second.st_size &&
                    first.st_mtim.tv_sec == second.st_mtim.tv_sec &&
                    first.st_mtim.tv_nsec == second.st_mtim.tv_nsec)
            << c.name << ": the file must look unchanged";
        EXPECT_EQ(mWinApi::ReadIniString(folder.Path(), "VEM.ini", "S", "A", kDefault), "tweede") << c.name;
    }
}

TEST(ReadIniString, JoinsFolderAndFileAcceptingBothSeparators) {
    TempProgramFolder folder;
    folder.Write("sub/dir/x.ini", "[S]\r\nA=found\r\n");
    // Backslashes count as separators in the folder and in the file name, also mixed with slashes
    // in one path.
    EXPECT_EQ(mWinApi::ReadIniString(folder.Path() + "\\sub\\dir", "x.ini", "S", "A", kDefault), "found");
    EXPECT_EQ(mWinApi::ReadIniString(folder.Path() + "/sub", "dir\\x.ini", "S", "A", kDefault), "found");
    // With an empty folder the file name is the whole path, and no separator is put before it.
    EXPECT_EQ(mWinApi::ReadIniString("", folder.Path() + "/sub/dir/x.ini", "S", "A", kDefault), "found");
}

TEST(ReadIniString, SurvivesFilesThatAreNoSettingsFile) {
    TempProgramFolder folder;
    // The seed is fixed and the sequence of mt19937 is laid down by the standard, so each run
    // tests the same bytes and a failure can be repeated.
    std::mt19937 random(20261220);
    std::string binary(200000, '\0');
    for (char& c : binary)
        c = static_cast<char>(random() & 0xFF);
    folder.Write("binary.ini", binary);
    const std::string fromBinary = mWinApi::ReadIniString(folder.Path(), "binary.ini", "S", "A", kDefault);
    // What random bytes yield is left open; the call has to return, and within the limit for a
    // value.
    EXPECT_LE(fromBinary.size(), 1499u);

    const std::string longLine(5 * 1024 * 1024, 'y');
    folder.Write("long.ini", "[S]\r\nA=" + longLine);
    EXPECT_EQ(mWinApi::ReadIniString(folder.Path(), "long.ini", "S", "A", kDefault),
              longLine.substr(0, 1499));
    // The same line without a section or an equals sign holds no key, so the default comes back.
    folder.Write("oneline.ini", longLine);
    EXPECT_EQ(mWinApi::ReadIniString(folder.Path(), "oneline.ini", "S", "A", kDefault), kDefault);

    // If [S\0x] counted as S, the real [S] would not be searched and the default would come back;
    // if A\0 counted as A, the answer would be 1. The 2 shows that a NUL in a name keeps it a
    // different name.
    folder.Write("nul.ini", "[S\0x]\r\n\0\0\0\r\n[S]\r\nA\0=1\r\nA=2\r\n"s);
    EXPECT_EQ(mWinApi::ReadIniString(folder.Path(), "nul.ini", "S", "A", kDefault), "2");
}

} // namespace
