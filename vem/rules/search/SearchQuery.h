#pragma once

#include "rules/classification/Classification.h"
#include "rules/errors/MErrorHandler.h"
#include "rules/search/SearchRules.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One search as a value: what the search window's widgets and options (or vem-zoek's
// options) ask for, made once, and compared whole. Everything that changes the answer is
// in it.
struct SearchQuery {
    LevelChoice levels;
    std::string nodeKey; // the tree node's key ("K" + its code)
    // The filter text as typed, in Windows-1252; nothing when it holds a character that
    // Windows-1252 lacks (no data file holds one, so nothing matches).
    std::optional<std::string> filterText;
    FilterOptions options;
    // The search on likeness: a filter text is answered by the matching engine, best first.
    bool ranked = false;
    // "Conversies tonen": a filter word that is an old field code lists the educations under
    // its new code too.
    bool oldCodes = false;
    // Enter: a search that finds nothing offers the engine's nearest words.
    bool suggest = false;

    bool operator==(const SearchQuery&) const = default;
};

// The key of a tree node ("K" + code), the root's among them.
std::string NodeKey(const vemkern::INode& node);

// The node rule of the node with that key in the tree, from the texts of the node and of
// its parents up to the root; nothing when the tree does not show the node.
std::optional<NodeRule> NodeRuleOf(const std::vector<TreeRow>& tree, const std::string& key);

// What a fill shows: the node's rule (panel fields 2 to 5 among it; nothing when the tree
// does not show the node, and then nothing is listed), the filter words, and the
// educations listed (0-based into the synonym list, in synonym-list order; the list puts
// them in its own order).
struct FillResult {
    std::optional<NodeRule> node;
    std::vector<std::string> words;
    std::vector<int32_t> rows;

    int64_t Count() const { return static_cast<int64_t>(rows.size()); }
};

// How a fill's steps fail: the search window reports a failure of each step with that
// step's row (WithErrorTrap); elsewhere a failure travels on as raised.
using FillStepTrap = std::function<void(const ErrorRow& step, const std::function<void()>& body)>;

// The filter words of the query (nothing for a blank text or one that cannot match).
std::vector<std::string> FillWords(const SearchQuery& query, const FillStepTrap& trap = {});

// The fill of the query's node in the tree (the tree for the query's levels, as the
// window shows it).
FillResult Fill(const Classification& c, const std::vector<TreeRow>& tree, const SearchQuery& query,
                const FillStepTrap& trap = {});
// The same, with the tree made for the query's levels.
FillResult Fill(const Classification& c, const SearchQuery& query, const FillStepTrap& trap = {});
