#include "io/search/SourceFile.h"

#include <gtest/gtest.h>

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
        {"UTF-8 mark before ASCII", "\xEF\xBB\xBF" "05 A\r\n", true, false},
        {"UTF-8 with bare LF", "05 Caf\xC3\xA9\n", true, true},
        {"Windows-1252", "05 Caf\xE9\r\n", false, false},
    };
    for (const auto& c : cases) {
        const SourceForm vorm = FormOf(c.bytes);
        EXPECT_EQ(vorm.utf8, c.utf8) << c.name;
        EXPECT_EQ(vorm.kaleLineFeeds, c.kaleLineFeeds) << c.name;
    }
}

} // namespace
