#include "rules/search/TrigramIndex.h"

#include "io/search/LoadClassification.h"
#include "io/settings/CReadIniFile.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/search/SearchRules.h"

#include <gtest/gtest.h>

namespace {

// The sample classification, with and without accents, and an index over each.
class TrigramIndexTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The program folder is shared state: it points at the samples only during the load and is
        // cleared again, so that other tests do not inherit it.
        SetProgramFolder(VEM_SAMPLE_DIR);
        sC = new Classification(LoadClassification(CReadIniFile()));
        SetProgramFolder({});
        sMetAccenten = new TrigramIndex(sC->texts, sC->textBegin, 3);
        const auto& gevouwen = sC->TextsWithoutAccents();
        sZonderAccenten = new TrigramIndex(gevouwen.texts, gevouwen.textBegin, 1);
    }
    static void TearDownTestSuite() {
        // The indexes go before the classification whose texts they were built from, the reverse
        // of the set-up order.
        delete sZonderAccenten;
        delete sMetAccenten;
        delete sC;
    }

    static Classification* sC;
    static TrigramIndex* sMetAccenten;
    static TrigramIndex* sZonderAccenten;
};
Classification* TrigramIndexTest::sC = nullptr;
TrigramIndex* TrigramIndexTest::sMetAccenten = nullptr;
TrigramIndex* TrigramIndexTest::sZonderAccenten = nullptr;

TEST_F(TrigramIndexTest, TheRulesOverTheCandidatesListWhatTheWholeFillLists) {
    ASSERT_FALSE(sC->loadError);
    LevelChoice alles{{"Alle niveaus"}, {true}};
    LevelChoice niveau4{{"Alle niveaus"}, {false}};
    for (const std::string& regel : sC->levelLines) {
        alles.entries.push_back(regel);
        alles.geselecteerd.push_back(false);
        niveau4.entries.push_back(regel);
        niveau4.geselecteerd.push_back(LevelCode(regel) == "4");
    }
    const NodeRule root = DetermineNodeRule(std::vector<std::string>{"Sectoren"});
    const NodeRule subsector =
        DetermineNodeRule(std::vector<std::string>{"12  Leraren", "10  Onderwijs", "Sectoren"});
    const char* filters[] = {
        "leraar wiskunde", "LERAAR",  "financien", "financi\xEBn", "basis*wijs",
        "wis?unde",        "#",       "10061",     "en",           "opleiding richting",
        "xyzzyq",          "[bw]ouw", "mbo 28",    "(deeltijd)",   "ambachtelijk technologie levensmiddelen",
    };
    for (const char* filter : filters)
        for (bool accentenNegeren : {false, true})
            for (const NodeRule* knoop : {&root, &subsector})
                for (const LevelChoice* keuze : {&alles, &niveau4}) {
                    SCOPED_TRACE(std::string(filter) + (accentenNegeren ? ", accents ignored" : ""));
                    const FilterOptions opties{accentenNegeren};
                    const std::vector<std::string> woorden = VullenFilterArray(filter);
                    const std::vector<int32_t> verwacht = FillList(*sC, *knoop, *keuze, woorden, opties);
                    const TrigramIndex& index = accentenNegeren ? *sZonderAccenten : *sMetAccenten;
                    const auto kandidaten = index.Candidates(RequiredPieces(woorden, opties));
                    if (!kandidaten)
                        continue; // no piece of three characters: the whole fill it is
                    EXPECT_TRUE(std::is_sorted(kandidaten->begin(), kandidaten->end()));
                    EXPECT_EQ(FillListOut(*sC, *knoop, *keuze, woorden, *kandidaten, opties), verwacht);
                }
}

TEST_F(TrigramIndexTest, NoCandidatesWithoutAPieceOfThreeCharacters) {
    // nullopt says that the index cannot narrow the search, whereas an empty list says that no
    // record qualifies.
    EXPECT_EQ(sMetAccenten->Candidates(RequiredPieces(VullenFilterArray("en 28 w?s"))), std::nullopt);
    EXPECT_EQ(sMetAccenten->Candidates(std::vector<std::string>{}), std::nullopt);
    const auto een = sMetAccenten->Candidates(RequiredPieces(VullenFilterArray("en wiskunde")));
    ASSERT_TRUE(een);
    // An index offering every row would still pass the comparison with the whole fill; this bound
    // shows that it really narrows.
    EXPECT_LT(een->size(), static_cast<size_t>(sC->Count()) / 10);
}

TEST(TrigramIndex, EveryThreadCountGivesTheSameIndex) {
    std::string teksten;
    std::vector<uint32_t> begin{0};
    for (int i = 0; i < 20000; ++i) {
        teksten += "record " + std::to_string(i * 7919 % 10007) + (i % 3 ? " abc" : " xyz") + '\n';
        // begin gets one offset more than there are records: record 0 is "record 0 xyz" plus its
        // line feed, 13 bytes, so begin[1] is 13.
        begin.push_back(static_cast<uint32_t>(teksten.size()));
    }
    const TrigramIndex een(teksten, begin, 1);
    const TrigramIndex vijf(teksten, begin, 5);
    for (const char* stuk : {"abc", "xyz", "rec", "123", "d 1"}) {
        const std::vector<std::string> stukken{stuk};
        EXPECT_EQ(een.Candidates(stukken), vijf.Candidates(stukken)) << stuk;
    }
    const auto xyz = een.Candidates(std::vector<std::string>{"xyz"});
    ASSERT_TRUE(xyz);
    // Of i = 0 to 19999, 6667 are divisible by 3 and get "xyz".
    EXPECT_GE(xyz->size(), 6667u);
    EXPECT_EQ(xyz->front(), 0);
    EXPECT_EQ(een.Candidates(std::vector<std::string>{"c\nr"}), std::vector<int32_t>{})
        << "no run reaches into the next record";
}

} // namespace
