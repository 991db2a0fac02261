#include "rules/search/RankedSearch.h"

#include "rules/matching/Matcher.h"

#include <algorithm>

namespace {

constexpr size_t kNaamKolom = 3;
constexpr size_t kHoofdnaamKolom = 4;

// Which educations (0-based) the node and the levels admit.
std::vector<uint8_t> Admitted(const Classification& c, const NodeRule& node, const LevelChoice& keuze) {
    std::vector<uint8_t> toegelaten(static_cast<size_t>(c.Count()), 0);
    for (int32_t i : FillList(c, node, keuze, {}))
        toegelaten[static_cast<size_t>(i)] = 1;
    return toegelaten;
}

void JoinTouching(std::vector<Range>& delen) {
    std::sort(delen.begin(), delen.end(), [](const Range& a, const Range& b) { return a.begin < b.begin; });
    std::vector<Range> samen;
    for (const Range& deel : delen) {
        if (deel.lengte == 0)
            continue;
        if (!samen.empty() && deel.begin <= samen.back().begin + samen.back().lengte)
            samen.back().lengte =
                std::max(samen.back().lengte, deel.begin + deel.lengte - samen.back().begin);
        else
            samen.push_back(deel);
    }
    delen = std::move(samen);
}

} // namespace

ColumnRanges RangesOf(const Matching::Candidate& kandidaat) {
    ColumnRanges bereiken;
    for (const Matching::WordMatch& m : kandidaat.matches)
        bereiken[m.inHoofdnaam ? kHoofdnaamKolom : kNaamKolom].push_back({m.begin, m.length});
    for (std::vector<Range>& delen : bereiken)
        JoinTouching(delen);
    return bereiken;
}

// The engine gives every matching name of each education in one pass, its best first.
RankedRows RankedFill(const Classification& c, const NodeRule& node, const LevelChoice& keuze,
                      std::string_view getypt, size_t maxOpleidingen) {
    const std::vector<uint8_t> toegelaten = Admitted(c, node, keuze);
    const std::vector<std::vector<Matching::Candidate>> groepen =
        Matching::IndexOf(c).RankEveryName(getypt, {maxOpleidingen, [&](int32_t i) {
                                                        return toegelaten[static_cast<size_t>(i)] != 0;
                                                    }});
    RankedRows uit;
    for (const std::vector<Matching::Candidate>& groep : groepen)
        for (const Matching::Candidate& kandidaat : groep) {
            uit.rijen.push_back(kandidaat.education);
            uit.scores.push_back(kandidaat.score);
            uit.gemarkeerd.emplace(kandidaat.education, RangesOf(kandidaat));
        }
    return uit;
}

std::optional<std::string> DidYouMean(const Classification& c, const LevelChoice& keuze,
                                      std::string_view getypt) {
    if (c.Count() == 0)
        return std::nullopt;
    const Matching::MatchIndex& index = Matching::IndexOf(c);
    std::optional<std::string> suggestie = index.Suggestion(getypt);
    if (!suggestie)
        return std::nullopt;
    const std::vector<uint8_t> toegelaten = Admitted(c, NodeRule{NodeRule::Kind::Root, {}, {}}, keuze);
    const bool gevonden = !index
                               .Rank(*suggestie, {1,
                                                  [&](int32_t i) {
                                                      return toegelaten[static_cast<size_t>(i)] != 0;
                                                  }})
                               .empty();
    return gevonden ? suggestie : std::nullopt;
}

std::string DidYouMeanText(std::string_view suggestie) {
    return "Bedoelde u: " + std::string(suggestie) + "?";
}

SortKeys::ListSortState RankedOrder(SortKeys::ListSortState state) {
    state.sorted = false;
    state.order = SortKeys::SortOrder::Descending;
    return state;
}
