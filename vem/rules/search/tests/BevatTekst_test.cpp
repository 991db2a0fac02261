#include "rules/search/MFormMainActies_Tekst.h"

#include <gtest/gtest.h>

namespace {

struct PatroonGeval {
    const char* tekst;
    const char* woord;
    bool verwacht;
};

void PrintTo(const PatroonGeval& g, std::ostream* os) {
    *os << '"' << g.woord << "\" in \"" << g.tekst << '"';
}

class BevatTekstTest : public ::testing::TestWithParam<PatroonGeval> {};

TEST_P(BevatTekstTest, MatchesTheWordAnywhereInTheText) {
    const PatroonGeval& g = GetParam();
    EXPECT_EQ(MFormMainActies::BevatTekst(g.tekst, g.woord), g.verwacht) << g.tekst << " / " << g.woord;
}

INSTANTIATE_TEST_SUITE_P(
    Patronen, BevatTekstTest,
    ::testing::Values(
        // plain words: a substring anywhere, letter case counts
        PatroonGeval{"321111 100002 01 bouwkunde", "bouw", true},
        PatroonGeval{"321111 100002 01 Bouwkunde", "bouw", false}, PatroonGeval{"bouwkunde", "kunde", true},
        PatroonGeval{"bouwkunde", "bouwkundig", false},
        // ? one character, * any run, # one digit
        PatroonGeval{"constructie 7a9", "7?9", true}, PatroonGeval{"constructie 79", "7?9", false},
        PatroonGeval{"bouw en kunde", "bouw*kunde", true}, PatroonGeval{"bouwkunde", "bouw*kunde", true},
        PatroonGeval{"kunde bouw", "bouw*kunde", false}, PatroonGeval{"havo", "#", false},
        PatroonGeval{"havo 5", "#", true}, PatroonGeval{"ab12cd", "b##c", true},
        PatroonGeval{"ab1xcd", "b##c", false},
        // character lists, ranges and "!"
        PatroonGeval{"wegenbouw", "[v-w]egen", true}, PatroonGeval{"segen", "[v-w]egen", false},
        PatroonGeval{"bouw en", "bouw[!k]", true}, PatroonGeval{"bouwkunde", "bouw[!k]", false},
        PatroonGeval{"bouw", "bouw[!k]", false}, PatroonGeval{"a-b", "a[-]b", true},
        PatroonGeval{"axb", "a[xyz]b", true}, PatroonGeval{"awb", "a[xyz]b", false},
        PatroonGeval{"a9b", "a[!a-z]b", true}, PatroonGeval{"aqb", "a[!a-z]b", false},
        // an opening "[" that is never closed is a plain character
        PatroonGeval{"bouw [kunst]", "[kun", true}, PatroonGeval{"bouw kunst", "[kun", false},
        PatroonGeval{"[a-", "[a-", true}));

TEST(NietLeegTest, OnlySpacesAreEmpty) {
    EXPECT_FALSE(MFormMainActies::NietLeeg(""));
    EXPECT_FALSE(MFormMainActies::NietLeeg("   "));
    EXPECT_TRUE(MFormMainActies::NietLeeg("  a "));
    EXPECT_TRUE(MFormMainActies::NietLeeg("\t"));
}

} // namespace
