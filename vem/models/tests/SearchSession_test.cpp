#include "models/SearchSession.h"

#include "rules/classification/tests/FixtureClassification.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// A session over the fixture (six educations; 1, 2 and 4 hold "bouw") whose window waits
// until the work is done, or gives way to a newer action when told to.
class SearchSessionTest : public ::testing::Test {
protected:
    SearchSessionTest() { session.SetClassification(fixture.Load()); }

    SearchQuery Query(std::string filter) const {
        const Classification& c = session.LoadedClassification();
        LevelChoice levels{{"Alle niveaus"}, {true}};
        for (const std::string& line : c.levelLines) {
            levels.entries.push_back(line);
            levels.geselecteerd.push_back(false);
        }
        return {levels, NodeKey(*c.moTopNode), std::move(filter), {}};
    }
    std::vector<TreeRow> Tree(const SearchQuery& query) const {
        return TreeForLevels(*session.LoadedClassification().moTopNode, LevelTokens(query.levels));
    }

    static void Hold(const SearchSession::Done& done) {
        while (!done(std::chrono::milliseconds(15))) {
        }
    }

    const FixtureClassification fixture;
    bool newerAction = false;
    SearchSession session{{Hold,
                           [this](const SearchSession::Done& done) {
                               if (newerAction)
                                   return false;
                               Hold(done);
                               return true;
                           }},
                          [] { return SearchQuery{}; },
                          [](const SearchWhileTyping::Answer&) {},
                          [] {
                              return Conversion::LoadedTables{};
                          }};
};

// A newer action wins over the look-up: no answer, and the next one is answered as ever;
// every look-up counts as a fill, so that a typed answer from before is told apart.
TEST_F(SearchSessionTest, ANewerActionDropsTheLookUpAndTheNextIsAnswered) {
    const SearchQuery query = Query("bouw");
    newerAction = true;
    EXPECT_FALSE(session.Ask(query, Tree(query)));
    EXPECT_EQ(session.FillCount(), 1u);
    newerAction = false;
    const std::optional<SearchAnswer> answer = session.Ask(query, Tree(query));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->rows, (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(session.FillCount(), 2u);
}

// Search while typing's answer to the same query is the fill (its rows are none a fill of
// its own would list); one to another query, or one that failed, is not.
TEST_F(SearchSessionTest, TheTypedAnswerToTheSameQueryIsTheFill) {
    const SearchQuery query = Query("bouw");
    SearchWhileTyping::Answer typed{{query, 0}, {}, true};
    typed.answer.node = NodeRule{NodeRule::Kind::Root, {}, {}};
    typed.answer.rows = {5};
    const struct {
        const char* name;
        SearchQuery typedFor;
        bool succeeded;
        std::vector<int32_t> rows;
    } cases[] = {
        {"the same query", query, true, {5}},
        {"another text", Query("bouwkunde"), true, {1, 2, 4}},
        {"a failed look-up", query, false, {1, 2, 4}},
    };
    for (const auto& row : cases) {
        typed.request.query = row.typedFor;
        typed.succeeded = row.succeeded;
        const std::optional<SearchAnswer> answer = session.Ask(query, Tree(query), &typed);
        ASSERT_TRUE(answer) << row.name;
        EXPECT_EQ(answer->rows, row.rows) << row.name;
    }
}

// The list's order for a fill: the engine's for a ranked search with words, the fill's sort
// otherwise (the search on likeness with a blank text lists as ever).
TEST_F(SearchSessionTest, AFillsOrderFollowsWhetherTheEngineAnswers) {
    for (const auto& [filter, ranked, listsRanked] :
         {std::tuple{"bouw", true, true}, {"  ", true, false}, {"bouw", false, false}}) {
        SearchQuery query = Query(filter);
        query.ranked = ranked;
        session.PrepareFill(query);
        EXPECT_EQ(session.IsRankedList(), listsRanked) << filter << ranked;
        EXPECT_EQ(session.Model().SortState().sorted, !listsRanked) << filter << ranked;
    }
}

} // namespace
