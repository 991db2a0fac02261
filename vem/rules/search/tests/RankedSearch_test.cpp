#include "rules/search/RankedSearch.h"

#include "rules/classification/tests/FixtureClassification.h"
#include "rules/matching/Matcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Three educations with several names each, in two sectors:
//   k  code    number  name
//   1  311111  200001  Bouw en infra
//   2  321211  200002  Werktuigbouw
//   3  311111  200001  Bouwkunde
//   4  411111  200003  Bouw
//   5  321211  200002  Machinebouw en bouw
//   6  411111  200003  Wegen
class RankedSearchTest : public ::testing::Test {
protected:
    RankedSearchTest() {
        fixture.folder.Write(
            "opleidingen.txt",
            "VEMcod OplCod vn Opleidingsbenaming\r\n" +
                EducationLine("311111", "200001", "01", "Bouw en infra", "Bouw en infra") +
                EducationLine("321211", "200002", "01", "Werktuigbouw", "Werktuigbouw") +
                EducationLine("311111", "200001", "02", "Bouwkunde", "Bouw en infra") +
                EducationLine("411111", "200003", "01", "Bouw", "Bouw") +
                EducationLine("321211", "200002", "02", "Machinebouw en bouw", "Werktuigbouw") +
                EducationLine("411111", "200003", "02", "Wegen", "Bouw"));
        c = fixture.Load();
    }

    static LevelChoice AllLevels() { return {{"Alle niveaus"}, {true}}; }
    std::string Number(int32_t i) const {
        return std::string(c.moSynoniemList.View(i + 1, vemkern::CSynoniemList::Field::Opleidingsnummer));
    }

    FixtureClassification fixture;
    Classification c;
};

// Each listed name once; the educations in the engine's order, each one's names together.
TEST_F(RankedSearchTest, TheEducationsInTheEnginesOrderWithTheirNamesTogether) {
    const RankedRows rijen = RankedFill(c, NodeRule{NodeRule::Kind::Root, {}, {}}, AllLevels(), "bouw");
    ASSERT_FALSE(rijen.rijen.empty());
    EXPECT_EQ(std::set<int32_t>(rijen.rijen.begin(), rijen.rijen.end()).size(), rijen.rijen.size());
    std::vector<std::string> groepen;
    for (int32_t i : rijen.rijen)
        if (groepen.empty() || groepen.back() != Number(i))
            groepen.push_back(Number(i));
    std::vector<std::string> verwacht;
    for (const Matching::Candidate& kandidaat : Matching::IndexOf(c).Rank("bouw", {0, {}}))
        verwacht.push_back(Number(kandidaat.education));
    EXPECT_EQ(groepen, verwacht); // one run per education, in the engine's order
    for (int32_t i : rijen.rijen)
        EXPECT_TRUE(rijen.gemarkeerd.count(i)) << i;
}

// Only the educations the node and the levels admit are ranked.
TEST_F(RankedSearchTest, OnlyWhatTheNodeAndTheLevelsAdmit) {
    const NodeRule subsector12 =
        DetermineNodeRule(std::vector<std::string>{"12  Werktuigbouw", "10  Techniek", "Sectoren"});
    ASSERT_EQ(subsector12.kind, NodeRule::Kind::Subsector);
    EXPECT_FALSE(RankedFill(c, subsector12, AllLevels(), "bouw").rijen.empty());
    for (int32_t i : RankedFill(c, subsector12, AllLevels(), "bouw").rijen)
        EXPECT_EQ(c.moSynoniemList.SynVEMCode(i + 1).substr(2, 2), "12") << i;
    const LevelChoice niveau4{{"Alle niveaus", "3 Mbo", "4 Hbo"}, {false, false, true}};
    for (int32_t i : RankedFill(c, NodeRule{NodeRule::Kind::Root, {}, {}}, niveau4, "bouw").rijen)
        EXPECT_EQ(c.moSynoniemList.SynVEMCode(i + 1)[0], '4') << i;
    EXPECT_TRUE(RankedFill(c, NodeRule{NodeRule::Kind::Root, {}, {}}, AllLevels(), "zzz").rijen.empty());
}

TEST(RankedSearch, MatchedWordsAsColumnParts) {
    struct Case {
        std::vector<Matching::WordMatch> matches;
        std::vector<Range> naam, hoofdnaam; // columns 4 and 5; nothing elsewhere
    };
    const Case cases[] = {
        {{}, {}, {}},
        {{{0, false, 4, 3, Matching::How::Typo}}, {{4, 3}}, {}},
        {{{0, true, 0, 4, Matching::How::Exact}}, {}, {{0, 4}}},
        // out of order, touching and overlapping parts are joined
        {{{1, false, 9, 2, Matching::How::Exact},
          {0, false, 0, 4, Matching::How::Exact},
          {2, false, 4, 3, Matching::How::Plural},
          {3, false, 5, 1, Matching::How::Prefix}},
         {{0, 7}, {9, 2}},
         {}},
    };
    for (const Case& geval : cases) {
        const ColumnRanges bereiken = RangesOf(Matching::Candidate{0, 50, geval.matches});
        EXPECT_TRUE(bereiken[0].empty() && bereiken[1].empty() && bereiken[2].empty());
        EXPECT_EQ(bereiken[3], geval.naam);
        EXPECT_EQ(bereiken[4], geval.hoofdnaam);
    }
}

// A ranked list is in no column's order: the next sort command sorts ascending, also on
// the column sorted on before, and the column is kept.
TEST(RankedSearch, TheNextSortAfterARankedListIsAscending) {
    SortKeys::ListSortState state;
    state.SortOnColumn(4);
    const SortKeys::ListSortState gerangschikt = RankedOrder(state);
    EXPECT_FALSE(gerangschikt.sorted);
    EXPECT_EQ(gerangschikt.mlColumnSorted, 4);
    for (int32_t kolom : {4, 2}) {
        SortKeys::ListSortState daarna = gerangschikt;
        daarna.SortOnColumn(kolom);
        EXPECT_TRUE(daarna.sorted);
        EXPECT_EQ(daarna.order, SortKeys::SortOrder::Ascending) << kolom;
    }
}

TEST(RankedSearch, TheSuggestionsText) {
    EXPECT_EQ(DidYouMeanText("verpleegkunde"), "Bedoelde u: verpleegkunde?");
}

} // namespace
