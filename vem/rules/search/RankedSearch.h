#pragma once

#include "rules/classification/Classification.h"
#include "rules/search/Matches.h"
#include "rules/search/SearchRules.h"
#include "rules/search/SortKeys.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Matching {
struct Candidate;
}

// The search on likeness: what the matching engine finds for a typed text among the
// educations a tree node and the selected levels admit, best first.

// The rows of a ranked search: names (0-based indices into the synonym list), the
// educations best first and each education's matching names together, its best name
// first; and per listed name what matched, as parts of columns 1 to 5.
struct RankedRows {
    std::vector<int32_t> rijen;
    std::vector<int32_t> scores; // per row: its name's score
    std::unordered_map<int32_t, ColumnRanges> gemarkeerd;
};

// getypt: the filter text as typed, in Windows-1252. maxOpleidingen: at most that many
// educations (0: every education the engine finds).
RankedRows RankedFill(const Classification& c, const NodeRule& node, const LevelChoice& keuze,
                      std::string_view getypt, size_t maxOpleidingen = 0);

// The parts of columns 1 to 5 that a candidate's words matched (its name in column 4, its
// main name in column 5), in order and joined where they touch.
ColumnRanges RangesOf(const Matching::Candidate& kandidaat);

// The text to offer for a typed filter that found nothing: the engine's suggestion, when
// the engine finds something for it among the educations the levels admit.
std::optional<std::string> DidYouMean(const Classification& c, const LevelChoice& keuze,
                                      std::string_view getypt);
// "Bedoelde u: <suggestie>?"
std::string DidYouMeanText(std::string_view suggestie);

// The sort state in which a ranked list is shown: in the engine's order, so that the next
// sort command on any column (the one last sorted on too) sorts ascending; the column last
// sorted on is kept.
SortKeys::ListSortState RankedOrder(SortKeys::ListSortState state);
