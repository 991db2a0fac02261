#include "io/search/SourceFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A file is reported for its line ends only when every line ends in a bare LF: one that
// holds no CR at all. A stray LF in a CR LF or CR file is part of its line.
TEST(SourceFile, TheFormOfADataFile) {
    const struct {
        const char* name;
        std::string bytes;
        bool utf8;
        bool kaleLineFeeds;
    } cases[] = {
        {"CR LF", "05 A\r\n10 B\r\n", false, false},
        {"bare LF throughout", "05 A\n10 B\n", false, true},
        {"bare LF, last line without end", "05 A\n10 B", false, true},
        {"a stray LF in a CR LF file", "05 A\nB\r\n10 C\r\n", false, false},
        {"a stray LF in a CR file", "05 A\nB\r10 C\r", false, false},
        {"one line without any end", "05 A", false, false},
        {"empty", "", false, false},
        {"UTF-8", "05 Caf\xC3\xA9\r\n", true, false},
        {"UTF-8 mark before ASCII",
         "\xEF\xBB\xBF"
         "05 A\r\n",
         true, false},
        {"UTF-8 mark before Windows-1252",
         "\xEF\xBB\xBF"
         "05 Caf\xE9\r\n",
         false, false},
        {"UTF-8 with bare LF", "05 Caf\xC3\xA9\n", true, true},
        {"Windows-1252", "05 Caf\xE9\r\n", false, false},
    };
    for (const auto& c : cases) {
        const SourceForm vorm = FormOf(c.bytes);
        EXPECT_EQ(vorm.utf8, c.utf8) << c.name;
        EXPECT_EQ(vorm.kaleLineFeeds, c.kaleLineFeeds) << c.name;
        EXPECT_EQ(vorm.utf8Mark, c.bytes.starts_with("\xEF\xBB\xBF")) << c.name;
    }
}

// A file is scanned in blocks; wherever a block ends, even inside a character, the form
// is the form of the whole.
TEST(SourceFile, TheFormScannedInBlocksIsTheFormOfTheWhole) {
    const std::string cases[] = {
        "05 Caf\xC3\xA9\r\n10 \xE2\x82\xAC\r\n20 \xF0\x9F\x98\x80\n",
        "\xEF\xBB\xBF"
        "05 A\n",
        "05 Caf\xE9\r\n10 B\n",
        "05 A\r10 B\n",
        "05 \xC3\xA9 cut \xE2\x82",
    };
    for (const std::string& bytes : cases)
        for (size_t blok = 1; blok <= bytes.size(); ++blok) {
            FormScan scan;
            std::string over;
            for (size_t at = 0; at < bytes.size(); at += blok) {
                const std::string deel = over + bytes.substr(at, blok);
                const size_t heel = deel.size() - CutCharacterAtEnd(deel);
                scan.Add(std::string_view(deel).substr(0, heel));
                over = deel.substr(heel);
            }
            scan.Add(over);
            const SourceForm geheel = FormOf(bytes), inBlokken = scan.Form();
            EXPECT_EQ(inBlokken.utf8, geheel.utf8) << bytes << " in blocks of " << blok;
            EXPECT_EQ(inBlokken.kaleLineFeeds, geheel.kaleLineFeeds) << bytes << " in blocks of " << blok;
        }
}

// A file is scanned in parts side by side; wherever a part would begin, even inside a
// character, the form is the form of the whole.
TEST(SourceFile, TheFormScannedInPartsIsTheFormOfTheWhole) {
    const std::string cases[] = {
        "05 Caf\xC3\xA9\r\n10 \xE2\x82\xAC\r\n20 \xF0\x9F\x98\x80\n",
        "\xEF\xBB\xBF"
        "05 \xC3\xA9\n",
        "\xEF\xBB\xBF"
        "05 Caf\xE9\r\n",
        "05 Caf\xE9\r\n10 \xC3\xA9\n",
        "05 \x80\x80\x80\x80\x80 B\n",
        "05 A\r10 B\n",
        "05 \xC3\xA9 cut \xE2\x82",
    };
    for (const std::string& bytes : cases) {
        const UnnamedFile file(bytes, "a test file", QStringLiteral("test"));
        const int fd = ::open(file.Name().c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const SourceForm geheel = FormOf(bytes);
        for (int64_t deel = 1; deel <= int64_t(bytes.size()); ++deel) {
            const SourceForm inDelen = FormOfOpenFile(fd, QStringLiteral("test"), deel);
            EXPECT_EQ(inDelen.utf8, geheel.utf8) << bytes << " in parts of " << deel;
            EXPECT_EQ(inDelen.kaleLineFeeds, geheel.kaleLineFeeds) << bytes << " in parts of " << deel;
            EXPECT_EQ(inDelen.utf8Mark, geheel.utf8Mark) << bytes << " in parts of " << deel;
        }
        ::close(fd);
    }
}

} // namespace
