#include "rules/search/SearchAnswer.h"

#include "rules/search/MFormMainActies_Tekst.h"
#include "rules/search/Pattern.h"
#include "rules/search/RankedSearch.h"

#include <algorithm>
#include <iterator>

namespace {

void RunStep(const FillStepTrap& trap, const ErrorRow& step, const std::function<void()>& body) {
    if (trap)
        trap(step, body);
    else
        body();
}

void RankedRowsOf(const Classification& c, const SearchQuery& query, const FillStepTrap& trap,
                  SearchAnswer& answer) {
    answer.ranked = true;
    if (!answer.node)
        return;
    RunStep(trap, ErrorRows::AddToListView, [&] {
        // The first ranked search makes the matching index too.
        RankedRows found = RankedFill(c, *answer.node, query.levels, *query.filterText);
        answer.rows = std::move(found.rijen);
        answer.scores = std::move(found.scores);
        answer.rankedMarks =
            std::make_shared<const std::unordered_map<int32_t, ColumnRanges>>(std::move(found.gemarkeerd));
    });
}

void AddOldCodeRows(const SearchQuery& query, const AnswerSources& sources, SearchAnswer& answer) {
    if (!query.oldCodes || !sources.oldCodes || !query.filterText || !answer.node)
        return;
    RunStep(sources.trap, ErrorRows::AddToListView, [&] {
        if (auto old = sources.oldCodes(*answer.node, query.levels, answer.words, query.options)) {
            std::vector<int32_t> merged;
            std::set_union(answer.rows.begin(), answer.rows.end(), old->rows.begin(), old->rows.end(),
                           std::back_inserter(merged));
            answer.rows = std::move(merged);
            answer.oldCodeText = std::move(old->text);
        }
    });
}

} // namespace

bool IsRanked(const SearchQuery& query) {
    return query.ranked && query.filterText && MFormMainActies::NietLeeg(*query.filterText);
}

SearchAnswer AnswerTo(const Classification& c, const SearchQuery& query, const AnswerSources& sources) {
    SearchAnswer answer;
    if (sources.typed) {
        answer = *sources.typed;
    } else {
        answer.node =
            NodeRuleOf(sources.tree ? *sources.tree : TreeForLevels(*c.moTopNode, LevelTokens(query.levels)),
                       query.nodeKey);
        answer.words = FillWords(query, sources.trap);
        if (IsRanked(query))
            RankedRowsOf(c, query, sources.trap, answer);
        else if (answer.node && query.filterText)
            RunStep(sources.trap, ErrorRows::AddToListView, [&] {
                answer.rows = FillList(c, *answer.node, query.levels, answer.words, query.options);
            });
    }
    if (!answer.ranked) {
        if (query.filterText)
            answer.invalidPattern = FirstInvalidPattern(VullenFilterArray(*query.filterText));
        AddOldCodeRows(query, sources, answer);
    }
    if (query.suggest && answer.rows.empty() && query.filterText &&
        MFormMainActies::NietLeeg(*query.filterText))
        answer.suggestion = DidYouMean(c, query.levels, *query.filterText);
    return answer;
}
