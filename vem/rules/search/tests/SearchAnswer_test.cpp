#include "rules/search/SearchAnswer.h"

#include "rules/classification/tests/FixtureClassification.h"
#include "rules/search/RankedSearch.h"

#include <gtest/gtest.h>

namespace {

// The whole answer to a query over the fixture (six educations; 1, 2 and 4 hold "bouw").
class SearchAnswerTest : public ::testing::Test {
protected:
    SearchQuery Query(std::optional<std::string> filter) const {
        LevelChoice levels{{"Alle niveaus"}, {true}};
        for (const std::string& line : c.levelLines) {
            levels.entries.push_back(line);
            levels.geselecteerd.push_back(false);
        }
        return {levels, NodeKey(*c.moTopNode), std::move(filter), {}};
    }

    const FixtureClassification fixture;
    const Classification c = fixture.Load();
};

// What search while typing answered for the very query is the answer: no fill of its own
// (the rows below are none a fill would list), and the old-code rows still come on top.
TEST_F(SearchAnswerTest, TheTypedAnswerToTheSameQueryIsTakenNotFilledAgain) {
    SearchQuery query = Query("bouw");
    query.oldCodes = true;
    SearchAnswer typed;
    typed.node = NodeRule{NodeRule::Kind::Root, {}, {}};
    typed.words = {"bouw"};
    typed.rows = {5};
    AnswerSources sources;
    sources.typed = &typed;
    sources.oldCodes = [](const NodeRule&, const LevelChoice&, const std::vector<std::string>&,
                          const FilterOptions&) {
        return std::optional<OldCodeRows>({{0, 5}, "9 is nu 10"});
    };
    const SearchAnswer answer = AnswerTo(c, query, sources);
    EXPECT_EQ(answer.rows, (std::vector<int32_t>{0, 5}));
    EXPECT_EQ(answer.oldCodeText, "9 is nu 10");
    EXPECT_EQ(AnswerTo(c, query, {}).rows, (std::vector<int32_t>{1, 2, 4})) << "without it, the fill's own";
}

// The options of the query each change the answer, and only the parts they name.
TEST_F(SearchAnswerTest, EachOptionOfTheQueryShapesItsAnswer) {
    int oldCodeLookUps = 0;
    AnswerSources sources;
    sources.oldCodes = [&](const NodeRule&, const LevelChoice&, const std::vector<std::string>& words,
                           const FilterOptions&) -> std::optional<OldCodeRows> {
        ++oldCodeLookUps;
        if (words.empty() || words.front() != "9999")
            return std::nullopt;
        return OldCodeRows{{1, 3}, "9999 is nu 1211"};
    };
    const struct {
        const char* name;
        std::optional<std::string> filter;
        bool ranked, oldCodes, suggest;
        std::vector<int32_t> rows;
        std::optional<std::string> invalidPattern;
        std::string oldCodeText;
        int oldCodeLookUps;
    } cases[] = {
        {"exact", "bouw", false, false, false, {1, 2, 4}, std::nullopt, "", 0},
        {"an invalid pattern named", "bouw [kunst", false, false, false, {4}, "[kunst", "", 0},
        {"an old code merged in order",
         "9999",
         false,
         true,
         false,
         {1, 3},
         std::nullopt,
         "9999 is nu 1211",
         1},
        {"old codes off", "9999", false, false, false, {}, std::nullopt, "", 0},
        {"ranked: no patterns, no old codes", "bouw [kunst", true, true, false, {}, std::nullopt, "", 0},
        {"ranked with a blank text lists as exact",
         "  ",
         true,
         false,
         false,
         {0, 1, 2, 3, 4, 5},
         std::nullopt,
         "",
         0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        SearchQuery query = Query(row.filter);
        query.ranked = row.ranked;
        query.oldCodes = row.oldCodes;
        query.suggest = row.suggest;
        oldCodeLookUps = 0;
        const SearchAnswer answer = AnswerTo(c, query, sources);
        if (!row.ranked || row.filter->find_first_not_of(' ') == std::string::npos) {
            EXPECT_EQ(answer.rows, row.rows);
        }
        EXPECT_EQ(answer.invalidPattern, row.invalidPattern);
        EXPECT_EQ(answer.oldCodeText, row.oldCodeText);
        EXPECT_EQ(oldCodeLookUps, row.oldCodeLookUps);
        EXPECT_FALSE(answer.suggestion);
    }
}

// A ranked answer is the engine's: its rows, scores and marks, best first.
TEST_F(SearchAnswerTest, ARankedAnswerIsTheEnginesRows) {
    SearchQuery query = Query("bouwkunde");
    query.ranked = true;
    const SearchAnswer answer = AnswerTo(c, query);
    const RankedRows engine =
        RankedFill(c, NodeRule{NodeRule::Kind::Root, {}, {}}, query.levels, "bouwkunde");
    ASSERT_FALSE(engine.rijen.empty());
    EXPECT_TRUE(answer.ranked);
    EXPECT_EQ(answer.rows, engine.rijen);
    EXPECT_EQ(answer.scores, engine.scores);
    ASSERT_TRUE(answer.rankedMarks);
    EXPECT_EQ(answer.rankedMarks->size(), engine.gemarkeerd.size());
}

// Asked for (Enter), a search that finds nothing offers the engine's nearest words; one
// that finds something, or is not asked, offers nothing.
TEST_F(SearchAnswerTest, TheSuggestionOnlyWhenAskedAndNothingFound) {
    for (const auto& [filter, suggest, offered] :
         {std::tuple{"bouwkunfe", true, true}, {"bouwkunfe", false, false}, {"bouwkunde", true, false}}) {
        SearchQuery query = Query(filter);
        query.suggest = suggest;
        const SearchAnswer answer = AnswerTo(c, query);
        EXPECT_EQ(answer.suggestion.has_value(), offered) << filter << " " << suggest;
        if (offered) {
            EXPECT_EQ(answer.suggestion, DidYouMean(c, query.levels, filter));
        }
    }
}

// The query the window makes for its root node names the tree's root row.
TEST_F(SearchAnswerTest, TheRootsNodeKeyIsTheTreesRootRow) {
    const std::vector<TreeRow> tree = TreeForLevels(*c.moTopNode, LevelTokens(Query("").levels));
    ASSERT_FALSE(tree.empty());
    EXPECT_EQ(NodeKey(*c.moTopNode), tree.front().key);
    EXPECT_TRUE(AnswerTo(c, Query("")).node);
}

} // namespace
