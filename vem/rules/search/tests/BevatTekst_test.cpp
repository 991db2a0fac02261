#include "rules/search/MFormMainActies_Tekst.h"
#include "rules/search/Pattern.h"

#include <gtest/gtest.h>

namespace {

struct PatternCase {
    const char* tekst;
    const char* woord;
    bool verwacht;
};

// GoogleTest finds this through the namespace of PatternCase, so it has to stay beside the struct;
// without it a failing case is printed as raw bytes.
void PrintTo(const PatternCase& g, std::ostream* os) {
    *os << '"' << g.woord << "\" in \"" << g.tekst << '"';
}

class ContainsTextTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(ContainsTextTest, MatchesTheWordAnywhereInTheText) {
    const PatternCase& g = GetParam();
    EXPECT_EQ(MFormMainActies::BevatTekst(g.tekst, g.woord), g.verwacht) << g.tekst << " / " << g.woord;
}

// A list, negated or not, uses up one character: "bouw[!k]" matches "bouw " in "bouw en" but fails
// on "bouw", where nothing follows the w. Each # takes one digit, so "b##c" finds "b12c" in
// "ab12cd" and fails on "b1xc".
INSTANTIATE_TEST_SUITE_P(
    Patronen, ContainsTextTest,
    ::testing::Values(
        // plain words: a substring anywhere, letter case counts
        PatternCase{"321111 100002 01 bouwkunde", "bouw", true},
        PatternCase{"321111 100002 01 Bouwkunde", "bouw", false}, PatternCase{"bouwkunde", "kunde", true},
        PatternCase{"bouwkunde", "bouwkundig", false},
        // ? one character, * any run, # one digit
        PatternCase{"constructie 7a9", "7?9", true}, PatternCase{"constructie 79", "7?9", false},
        PatternCase{"bouw en kunde", "bouw*kunde", true}, PatternCase{"bouwkunde", "bouw*kunde", true},
        PatternCase{"kunde bouw", "bouw*kunde", false}, PatternCase{"havo", "#", false},
        PatternCase{"havo 5", "#", true}, PatternCase{"ab12cd", "b##c", true},
        PatternCase{"ab1xcd", "b##c", false},
        // character lists, ranges and "!"
        PatternCase{"wegenbouw", "[v-w]egen", true}, PatternCase{"segen", "[v-w]egen", false},
        PatternCase{"bouw en", "bouw[!k]", true}, PatternCase{"bouwkunde", "bouw[!k]", false},
        PatternCase{"bouw", "bouw[!k]", false}, PatternCase{"a-b", "a[-]b", true},
        PatternCase{"axb", "a[xyz]b", true}, PatternCase{"awb", "a[xyz]b", false},
        PatternCase{"a9b", "a[!a-z]b", true}, PatternCase{"aqb", "a[!a-z]b", false},
        // an opening "[" that is never closed is a plain character
        PatternCase{"bouw [kunst]", "[kun", true}, PatternCase{"bouw kunst", "[kun", false},
        PatternCase{"[a-", "[a-", true}));

TEST(NietLeegTest, OnlySpacesAreEmpty) {
    EXPECT_FALSE(MFormMainActies::NietLeeg(""));
    EXPECT_FALSE(MFormMainActies::NietLeeg("   "));
    EXPECT_TRUE(MFormMainActies::NietLeeg("  a "));
    EXPECT_TRUE(MFormMainActies::NietLeeg("\t"));
}

} // namespace

namespace {

// Only a "[" that is never closed makes a word no valid pattern; the first such word is told.
TEST(FirstInvalidPattern, TheFirstWordWithAListThatIsNeverClosed) {
    const struct {
        std::vector<std::string> woorden;
        std::optional<std::string> ongeldig;
    } gevallen[] = {
        {{}, std::nullopt},       {{"leraar", "bouw*", "[a-c]?", "#", "[]", "a]b"}, std::nullopt},
        {{"ler[aa"}, "ler[aa"},   {{"leraar", "[!x", "b[c"}, "[!x"},
        {{"[a-c][d"}, "[a-c][d"},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(FirstInvalidPattern(geval.woorden), geval.ongeldig)
            << testing::PrintToString(geval.woorden);
}

} // namespace
