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
    const Case cases[] = {
        {"caf\xC3\xA9 kok\r\n", true},
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9 kok\r\n",
         true},
        {"caf\xE9 kok\r\n", false},
    };
    for (const Case& geval : cases) {
        const Coding::AnswerFile bestand = Coding::ReadAnswers(geval.bytes, "antwoorden.txt");
        EXPECT_EQ(bestand.utf8, geval.utf8) << geval.bytes;
        EXPECT_EQ(Plain(bestand.antwoorden),
                  (std::vector<std::pair<int32_t, std::string>>{{1, "caf\xE9 kok"}}));
    }
    EXPECT_EQ(Coding::ReadAnswers("\xE2\x82\xAC en \xE4\xB8\xAD\n", "a.txt").verliesRegel,
              1u); // a character 1252 lacks
}

// Every line end counts; blank lines are no answers but keep their numbers.
TEST(Answers, LinesAndTheirNumbers) {
    const Coding::AnswerFile bestand = Coding::ReadAnswers("kok\r\n\r\n  \nverpleegkundige\rleraar", "x.txt");
    EXPECT_EQ(bestand.scheiding, Separator::None);
    EXPECT_EQ(Plain(bestand.antwoorden), (std::vector<std::pair<int32_t, std::string>>{
                                             {1, "kok"}, {4, "verpleegkundige"}, {5, "leraar"}}));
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
        {"a.tsv",
         "id\tberoep\n1\tkok\n2\t\n3\tbakker\tx\n",
         Separator::Tab,
         "beroep",
         {{2, "kok"}, {4, "bakker"}}},
        {"a.CSV",
         "id;antwoord\n1;\"kok; chef\"\n2;\"de \"\"beste\"\"\"\n",
         Separator::Semicolon,
         "antwoord",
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

// Answers as they were written: quoted fields with separators and line breaks, a header
// only where the first line is one, UTF-16, control characters shown; the status line says
// what was taken.
TEST(Answers, ReadAsWritten) {
    struct Case {
        std::string what, naam, bytes;
        std::vector<std::pair<int32_t, std::string>> antwoorden;
        std::string melding;
    };
    const Case cases[] = {
        {"a quoted line break",
         "a.csv",
         "id;antwoord\r\n2;\"leraar\r\nbasisonderwijs\";y\r\n3;kok;z\r\n",
         {{2, "leraar\r\nbasisonderwijs"}, {4, "kok"}},
         "Gelezen als Windows-1252; de eerste regel is als kopregel genomen; de antwoorden komen uit de "
         "tweede "
         "kolom (\"antwoord\")."},
        {"a tsv without a header",
         "a.tsv",
         "kok\tbakker\nleraar\tarts\n",
         {{1, "bakker"}, {2, "arts"}},
         "Gelezen als Windows-1252; de eerste regel is geen kopregel; de antwoorden komen uit de tweede "
         "kolom."},
        {"a header told by a column of numbers",
         "a.csv",
         "respondent nr;wat;leeftijd\n1;kok;34\n2;bakker;51\n",
         {{2, "kok"}, {3, "bakker"}},
         "Gelezen als Windows-1252; de eerste regel is als kopregel genomen; de antwoorden komen uit de "
         "tweede "
         "kolom (\"wat\")."},
        {"utf-16 with its mark",
         "a.txt",
         std::string("\xFF\xFEk\0o\0k\0\r\0\n\0\xE9\0", 14),
         {{1, "kok"}, {2, "\xE9"}},
         "Gelezen als UTF-16 LE."},
        {"controls shown",
         "a.txt",
         "kok\x1B]0;X\x07\nbakker\n",
         {{1, "kok\\x1B]0;X\\x07"}, {2, "bakker"}},
         "Gelezen als Windows-1252; stuurtekens staan er als \\xNN (regel 1)."},
        {"mixed encodings",
         "a.txt",
         "financi\xC3\xABle\nfinanci\xEBle\n",
         {{1, "financi\xEBle"}, {2, "financi\xEBle"}},
         "Gelezen als per regel: 1 regel UTF-8, 1 regel Windows-1252."},
    };
    for (const Case& geval : cases) {
        const Coding::AnswerFile bestand = Coding::ReadAnswers(geval.bytes, geval.naam);
        EXPECT_EQ(Plain(bestand.antwoorden), geval.antwoorden) << geval.what;
        EXPECT_EQ(Coding::ReadingText(bestand), geval.melding) << geval.what;
    }
    EXPECT_EQ(Plain(Coding::PastedAnswers(std::string("a\0b", 3))),
              (std::vector<std::pair<int32_t, std::string>>{{1, "a\\x00b"}}));
}

TEST(Answers, FilesThatAreNoAnswersAreRefused) {
    EXPECT_EQ(Coding::NotAnswersReason("%PDF-1.4\n"), "het is een pdf-bestand");
    EXPECT_EQ(Coding::NotAnswersReason(std::string("kok\0", 4)), "het bevat binaire gegevens");
    EXPECT_EQ(Coding::NotAnswersReason("kok\r\nbakker\r\n"), std::nullopt);
}

TEST(Answers, LineNumbersSaidByNumber) {
    EXPECT_EQ(Coding::LineNumbersText({4}), "regel 4");
    EXPECT_EQ(Coding::LineNumbersText({4, 9}), "regels 4 en 9");
    EXPECT_EQ(Coding::LineNumbersText({1, 2, 3, 4, 5, 6, 7}), "regels 1, 2, 3, 4, 5 en 2 meer");
}

} // namespace
