/*
 * Checks how answer files and pasted text become numbered answers: the encoding, the line ends,
 * and the column taken from a table. Expected texts are written as Windows-1252 bytes, whatever
 * the encoding of the input. Plain reduces answers to pairs of number and text, so that whole
 * lists can be compared at once.
 */
#include "rules/coding/Answers.h"

#include <gtest/gtest.h>

namespace {

using Coding::Answer;
using Coding::Separator;

std::vector<std::pair<int32_t, std::string>> Plain(const std::vector<Answer>& antwoorden) {
    std::vector<std::pair<int32_t, std::string>> uit;
    for (const Answer& a : antwoorden)
        uit.emplace_back(a.regel, a.tekst);
    return uit;
}

// UTF-8, with or without its mark, and Windows-1252 read alike.
TEST(Answers, BothEncodingsAreRecognised) {
    struct Case {
        std::string bytes;
        bool utf8;
    };
    // The literal with the mark is split in two because "caf" consists of hex digits, which the
    // escape \xBF would otherwise take in.
    const Case cases[] = {
        {"caf\xC3\xA9 kok\r\n", true},
        {"\xEF\xBB\xBF" "caf\xC3\xA9 kok\r\n", true},
        {"caf\xE9 kok\r\n", false},
    };
    for (const Case& geval : cases) {
        const Coding::AnswerFile bestand = Coding::ReadAnswers(geval.bytes, "antwoorden.txt");
        EXPECT_EQ(bestand.utf8, geval.utf8) << geval.bytes;
        EXPECT_EQ(Plain(bestand.antwoorden), (std::vector<std::pair<int32_t, std::string>>{{1, "caf\xE9 kok"}}));
    }
    EXPECT_EQ(Coding::ReadAnswers("\xE2\x82\xAC en \xE4\xB8\xAD\n", "a.txt").verliesRegel, 1u); // a character 1252 lacks
}

// Every line end counts; blank lines are no answers but keep their numbers.
TEST(Answers, LinesAndTheirNumbers) {
    const Coding::AnswerFile bestand = Coding::ReadAnswers("kok\r\n\r\n  \nverpleegkundige\rleraar", "x.txt");
    EXPECT_EQ(bestand.scheiding, Separator::None);
    EXPECT_EQ(Plain(bestand.antwoorden),
              (std::vector<std::pair<int32_t, std::string>>{{1, "kok"}, {4, "verpleegkundige"}, {5, "leraar"}}));
    // Pasted lines are numbered on from the number given, here 7.
    EXPECT_EQ(Plain(Coding::PastedAnswers("a\nb", 7)),
              (std::vector<std::pair<int32_t, std::string>>{{7, "a"}, {8, "b"}}));
}

// A table with a header gives its second column; the header names it.
TEST(Answers, TheSecondColumnOfATableWithAHeader) {
    struct Case {
        std::string naam, bytes;
        Separator scheiding;
        std::string kolom;
        std::vector<std::pair<int32_t, std::string>> antwoorden;
    };
    const Case cases[] = {
        {"a.tsv", "id\tberoep\n1\tkok\n2\t\n3\tbakker\tx\n", Separator::Tab, "beroep", {{2, "kok"}, {4, "bakker"}}},
        {"a.CSV", "id;antwoord\n1;\"kok; chef\"\n2;\"de \"\"beste\"\"\"\n", Separator::Semicolon, "antwoord",
         {{2, "kok; chef"}, {3, "de \"beste\""}}},
        {"a.csv", "id,antwoord\n1,kok\n", Separator::Comma, "antwoord", {{2, "kok"}}},
        // one column is no table with a header: every line is an answer
        {"a.csv", "kok\nbakker\n", Separator::None, "", {{1, "kok"}, {2, "bakker"}}},
        {"a.txt", "id;antwoord\n1;kok\n", Separator::None, "", {{1, "id;antwoord"}, {2, "1;kok"}}},
    };
    for (const Case& geval : cases) {
        const Coding::AnswerFile bestand = Coding::ReadAnswers(geval.bytes, geval.naam);
        EXPECT_EQ(bestand.scheiding, geval.scheiding) << geval.naam << ": " << geval.bytes;
        EXPECT_EQ(bestand.kolom, geval.kolom) << geval.bytes;
        EXPECT_EQ(Plain(bestand.antwoorden), geval.antwoorden) << geval.bytes;
    }
}

} // namespace
