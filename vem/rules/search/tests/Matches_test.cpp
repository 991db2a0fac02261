#include "rules/search/Matches.h"
#include "rules/search/Pattern.h"

#include <gtest/gtest.h>

namespace {

using Parts = std::vector<Range>;

struct HighlightCase {
    const char* filter;
    bool accentenNegeren;
    ColumnRanges verwacht;
};

void PrintTo(const HighlightCase& g, std::ostream* os) {
    *os << '"' << g.filter << '"' << (g.accentenNegeren ? " accents ignored" : "");
}

class HighlightTest : public ::testing::TestWithParam<HighlightCase> {};

// One education: code, number, sequence number, name, main name.
const RowColumns kRij = {"421230", "200002", "02", "Caf\xE9-medewerker Caf\xE9 Belgi\xEB", "Horeca"};

TEST_P(HighlightTest, MarksWhatEachWordMatchedInItsColumns) {
    const HighlightCase& g = GetParam();
    EXPECT_EQ(Matches(kRij, VullenFilterArray(g.filter), FilterOptions{g.accentenNegeren}), g.verwacht);
}

INSTANTIATE_TEST_SUITE_P(
    Woorden, HighlightTest,
    ::testing::Values(
        HighlightCase{"", false, {}},
        HighlightCase{"caf\xE9", false, {Parts{}, {}, {}, {{0, 4}, {16, 4}}, {}}},
        HighlightCase{"CAF\xC9", false, {Parts{}, {}, {}, {{0, 4}, {16, 4}}, {}}},
        HighlightCase{"cafe", false, {}},
        HighlightCase{"cafe", true, {Parts{}, {}, {}, {{0, 4}, {16, 4}}, {}}},
        HighlightCase{"belgie", true, {Parts{}, {}, {}, {{21, 6}}, {}}},
        // codes and numbers are matched like the names; two words mark both
        HighlightCase{"4212 horeca", false, {Parts{{0, 4}}, {}, {}, {}, {{0, 6}}}},
        HighlightCase{"02", false, {Parts{}, {{4, 2}}, {{0, 2}}, {}, {}}},
        // patterns mark what they matched: the shortest stretch from the leftmost start
        HighlightCase{"m?de", false, {Parts{}, {}, {}, {{5, 4}}, {}}},
        HighlightCase{"c*f", false, {Parts{}, {}, {}, {{0, 3}, {16, 3}}, {}}},
        HighlightCase{"#2", false, {Parts{{0, 4}}, {{4, 2}}, {{0, 2}}, {}, {}}},
        HighlightCase{"[a-c]af", false, {Parts{}, {}, {}, {{0, 3}, {16, 3}}, {}}},
        // a match over the space between two columns marks its part of each
        HighlightCase{"30?2000", false, {Parts{{4, 2}}, {{0, 4}}, {}, {}, {}}},
        // overlapping and touching matches are joined; a word of stars marks nothing
        HighlightCase{"mede medewerker", false, {Parts{}, {}, {}, {{5, 10}}, {}}},
        HighlightCase{"med ewerker", false, {Parts{}, {}, {}, {{5, 10}}, {}}},
        HighlightCase{"e", false, {Parts{}, {}, {}, {{6, 1}, {8, 1}, {10, 1}, {13, 1}, {22, 1}}, {{3, 1}}}},
        HighlightCase{"*", false, {}}));

TEST(PatternFindTest, TheLeftmostShortestMatchFromAPosition) {
    using Match = std::optional<std::pair<size_t, size_t>>;
    EXPECT_EQ(Pattern("bouw").Find("wegenbouw bouw", 0), (Match{{5, 9}}));
    EXPECT_EQ(Pattern("bouw").Find("wegenbouw bouw", 6), (Match{{10, 14}}));
    EXPECT_EQ(Pattern("b*w").Find("xbouwbw", 0), (Match{{1, 5}}));
    EXPECT_EQ(Pattern("#?#").Find("a1b2c3", 0), (Match{{1, 4}}));
    EXPECT_EQ(Pattern("[!a]x").Find("axbx", 0), (Match{{2, 4}}));
    EXPECT_EQ(Pattern("*").Find("ab", 1), (Match{{1, 1}}));
    EXPECT_EQ(Pattern("zz").Find("ab", 0), Match{});
    EXPECT_EQ(Pattern("[]").Find("ab", 0), (Match{{0, 0}})); // "[]" stands for nothing at all
}

} // namespace
