#include "rules/search/TextScan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

constexpr size_t kNergens = std::string_view::npos;

TEST(FindPiece, FindsWhatFindFinds) {
    const std::string lang = std::string(40, 'a') + "wiskunde" + std::string(3, 'b');
    struct Case {
        std::string_view tekst, stuk;
        size_t vanaf, plek;
    };
    const Case gevallen[] = {
        {"", "", 0, 0},
        {"abc", "", 3, 3},
        {"abc", "", 4, kNergens},
        {"abc", "abcd", 0, kNergens},
        {"abc", "c", 0, 2},
        {"leraar wiskunde", "wiskunde", 0, 7}, // at the very end
        {"wiskunde leraar", "wiskunde", 0, 0}, // at the very start
        {"wiskunde leraar", "wiskunde", 1, kNergens},
        {"wiskundige wiskunde", "wiskunde", 0, 11}, // first and last byte right, middle wrong
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "aa", 17, 17},
        {"\xE9\xE9n \xE9\xE9n", "\xE9n", 1, 1}, // bytes above 127
        {lang, "wiskunde", 0, 40},
        {lang, "wiskunde", 41, kNergens},
        {lang, "eb", 0, 47}, // the end of a piece beyond the last whole block
    };
    for (const Case& g : gevallen)
        EXPECT_EQ(FindPiece(g.tekst, g.stuk, g.vanaf), g.plek)
            << "'" << g.tekst << "' '" << g.stuk << "' from " << g.vanaf;
}

// Texts of few letters, so that pieces occur often and at every place within a block.
TEST(FindPiece, AgreesWithFindOnRandomTexts) {
    std::mt19937 random(13);
    const std::string letters = "ab\xE9 \n";
    auto maak = [&](size_t lengte) {
        std::string s;
        for (size_t k = 0; k < lengte; ++k)
            s += letters[random() % letters.size()];
        return s;
    };
    for (int geval = 0; geval < 3000; ++geval) {
        const std::string tekst = maak(random() % 80);
        const std::string stuk = maak(1 + random() % 6);
        const size_t vanaf = random() % (tekst.size() + 2);
        ASSERT_EQ(FindPiece(tekst, stuk, vanaf), std::string_view(tekst).find(stuk, vanaf))
            << "'" << tekst << "' '" << stuk << "' from " << vanaf;
    }
}

} // namespace
