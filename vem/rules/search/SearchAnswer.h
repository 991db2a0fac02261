#pragma once

#include "rules/classification/Classification.h"
#include "rules/search/Matches.h"
#include "rules/search/SearchQuery.h"
#include "rules/search/SearchRules.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The whole answer to one search: what the list, the panel, the status bar, the highlight
// and status panel 2 show for a query. The search window, search while typing and vem-zoek
// all take it from here.

// The educations besides a fill's own that a filter word standing for an old field code
// lists (ascending), and what status panel 2 then says ("<old> is nu <new>").
struct OldCodeRows {
    std::vector<int32_t> rows;
    std::string text;
};
// Looks up the old codes among the filter words: held by whoever holds the conversion
// tables, which are read apart from the classification. Nothing when no word is an old code.
using OldCodeLookUp = std::function<std::optional<OldCodeRows>(
    const NodeRule& node, const LevelChoice& levels, const std::vector<std::string>& words,
    const FilterOptions& options)>;

struct SearchAnswer {
    std::optional<NodeRule> node; // panel fields 2 to 5 among it; nothing lists nothing
    std::vector<std::string> words;
    // The educations listed (0-based into the synonym list): in synonym-list order, the list
    // puts them in its own; a ranked answer in the engine's order, best first.
    std::vector<int32_t> rows;
    bool ranked = false;
    std::vector<int32_t> scores; // ranked: per row, its name's score
    // Ranked: per listed name what matched, as parts of columns 1 to 5.
    std::shared_ptr<const std::unordered_map<int32_t, ColumnRanges>> rankedMarks;
    // The first filter word that is no valid pattern (an exact search only).
    std::optional<std::string> invalidPattern;
    // What status panel 2 says of the old code that added rows; empty when none did.
    std::string oldCodeText;
    // What to offer when the query asked for it and nothing was found ("Bedoelde u").
    std::optional<std::string> suggestion;

    int64_t Count() const { return static_cast<int64_t>(rows.size()); }
};

// Where an answer's parts come from besides the classification.
struct AnswerSources {
    // The tree the window shows for the query's levels; nothing: the tree is made for them.
    const std::vector<TreeRow>* tree = nullptr;
    // Search while typing's answer to this very query: taken as it is, instead of a fill.
    const SearchAnswer* typed = nullptr;
    OldCodeLookUp oldCodes; // asked when the query shows old codes
    FillStepTrap trap;
};

// Whether the matching engine answers the query: the search on likeness with a filter text
// that holds more than spaces.
bool IsRanked(const SearchQuery& query);

// The answer to the query. A failure of one of its steps travels through the trap.
SearchAnswer AnswerTo(const Classification& c, const SearchQuery& query, const AnswerSources& sources = {});
