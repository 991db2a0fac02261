#include "rules/search/SearchRules.h"
#include "rules/text/Accents.h"

#include "rules/classification/tests/FixtureClassification.h"

#include <gtest/gtest.h>

namespace {

TEST(WithoutAccentsTest, EveryAccentedLetterBecomesItsPlainLetterInTheSameCase) {
    const std::pair<const char*, const char*> gevallen[] = {
        {"\xE9\xE8\xEA\xEB", "eeee"},
        {"\xC9\xC8\xCA\xCB", "EEEE"},
        {"\xEF\xCF", "iI"},
        {"\xFC\xDC", "uU"},
        {"\xE7\xC7", "cC"},
        {"\xF1\xD1", "nN"},
        {"\xF8\xD8", "oO"},
        {"\xE5\xC5", "aA"},
        {"\xE6\xC6", "aeAE"},
        {"\xDF", "ss"},
        {"\x9C\x8C", "oeOE"},
        {"\x9A\x8A\x9E\x8E", "sSzZ"},
        {"\xFD\xFF\xDD\x9F", "yyYY"},
        {"\xE0\xE1\xE2\xE3\xE4", "aaaaa"},
        {"\xF2\xF3\xF4\xF5\xF6", "ooooo"},
        // pattern characters, digits, signs and the letters without a plain form stay
        {"?*#[!a-z]", "?*#[!a-z]"},
        {"\xD7\xF7\xDE\xFE\x80", "\xD7\xF7\xDE\xFE\x80"},
        {"financi\xEBle", "financiele"},
        {"", ""},
    };
    for (const auto& [tekst, plat] : gevallen)
        EXPECT_EQ(WithoutAccents(tekst), plat) << tekst;
}

TEST(WithoutAccentsTest, TellsWhereEveryPlainByteCameFrom) {
    std::vector<uint32_t> herkomst;
    EXPECT_EQ(WithoutAccents("\xC6r\xF8 stra\xDF"
                             "e",
                             herkomst),
              "AEro strasse");
    EXPECT_EQ(herkomst, (std::vector<uint32_t>{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 9}));
}

// The filter words against record texts with and without accents, both ways.
struct AccentCase {
    const char* filter;
    std::vector<int32_t> metAccenten;    // k of the listed educations, accents counted
    std::vector<int32_t> zonderAccenten; // accents ignored
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AccentCase; without it a failing case is shown as raw bytes.
void PrintTo(const AccentCase& g, std::ostream* os) {
    *os << '"' << g.filter << '"';
}

class AccentFilterTest : public ::testing::TestWithParam<AccentCase> {
protected:
    AccentFilterTest() {
        fixture.folder.Write(
            "opleidingen.txt",
            EducationLine("310711", "100001", "01", "Financi\xEBle administratie", "Admin") +
                EducationLine("310711", "100002", "01", "Financiele planning", "Planning") +
                EducationLine("321111", "100003", "01", "Caf\xE9-restaurant", "Horeca") +
                EducationLine("321111", "100004", "01",
                              "Encyclop\xE6"
                              "die Stra\xDF"
                              "enbau",
                              "Bouw") +
                EducationLine("411112", "100005", "01", "Wegenbouw \xC9-klasse", "Wegenbouw") +
                EducationLine("411112", "100006", "01",
                              "Na\xEF"
                              "eve kunst",
                              "Kunst"));
        c = fixture.Load();
    }

    std::vector<int32_t> Fill(const std::string& filter, bool accentenNegeren) {
        const LevelChoice alles{{"Alle niveaus"}, {true}};
        std::vector<int32_t> k;
        for (int32_t i : FillList(c, DetermineNodeRule(std::vector<std::string>{"Sectoren"}), alles,
                                  VullenFilterArray(filter), FilterOptions{accentenNegeren}))
            k.push_back(i + 1);
        // Compared as a vector, so the order of the listed educations counts too.
        return k;
    }

    FixtureClassification fixture;
    Classification c;
};

TEST_P(AccentFilterTest, ListsTheSameEducationsWithAccentsCountedAndIgnored) {
    const AccentCase& g = GetParam();
    EXPECT_EQ(Fill(g.filter, false), g.metAccenten) << "accents counted";
    EXPECT_EQ(Fill(g.filter, true), g.zonderAccenten) << "accents ignored";
}

INSTANTIATE_TEST_SUITE_P(
    Woorden, AccentFilterTest,
    ::testing::Values(AccentCase{"financiele", {2}, {1, 2}}, AccentCase{"financi\xEBle", {1}, {1, 2}},
                      AccentCase{"FINANCI\xCBLE", {1}, {1, 2}}, AccentCase{"\xC9-KLASSE", {5}, {5}},
                      AccentCase{"e-klasse", {}, {5}}, AccentCase{"cafe", {}, {3}},
                      AccentCase{"caf?-", {3}, {3}}, AccentCase{"caf[e]", {}, {3}},
                      AccentCase{"caf[\xE9]", {3}, {3}}, AccentCase{"na[!i]eve", {6}, {}},
                      AccentCase{"nai*kunst", {}, {6}}, AccentCase{"encyclopaedie", {}, {4}},
                      AccentCase{"strassenbau", {}, {4}},
                      AccentCase{"STRASSENBAU encyclop\xC6"
                                 "die",
                                 {},
                                 {4}},
                      AccentCase{"financiele planning", {2}, {2}},
                      AccentCase{"#", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}}));

} // namespace
