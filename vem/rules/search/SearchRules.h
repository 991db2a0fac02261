#pragma once

#include "rules/classification/Classification.h"
#include "rules/lists/ListRows.h"
#include "rules/search/Pattern.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The rules of the search window as plain functions over the loaded classification: the
// level list, the tree for the selected levels, the node rule, the level rule and the
// text filter of a fill, and the texts and menu states that follow from a fill.

// The settings texts the rules show.
struct SearchTexts {
    std::string LBoxNiveau0;
    std::array<std::string, 4> HSelSubNiveau; // HSelSubNiveau0 to HSelSubNiveau3
    std::string GeenListItemsGevonden;
};

// The level list as the user left it: entry texts (entry 0 included) and selected flags.
struct LevelChoice {
    std::vector<std::string> entries;
    std::vector<bool> geselecteerd;

    bool IsNiveauGeselecteerd(size_t i) const { return i < geselecteerd.size() && geselecteerd[i]; }
    int32_t SelectedCount() const;
    bool operator==(const LevelChoice&) const = default;
};

// The level code of an entry: its first two characters, trimmed.
std::string LevelCode(std::string_view entry);

// The level tokens of a selection: "N" + level code per taken entry (every entry when
// entry 0 is selected); an entry with a blank level code gives an empty token.
std::vector<std::string> LevelTokens(const LevelChoice& keuze);

// One node of the tree view, in the order of adding (the root first).
struct TreeRow {
    std::string key;       // "K" + code
    std::string text;      // the root's description; otherwise code, two spaces, description
    std::string parentKey; // empty for the root
    bool operator==(const TreeRow&) const = default;
};
// The tree for the tokens: every node below the root that matches a token, with its
// matching descendants. No row at all when no node below the root matches. Two nodes with
// the same key raise the duplicate-key error.
std::vector<TreeRow> TreeForLevels(const vemkern::CGroupNode& root, const std::vector<std::string>& tokens);

// Panel fields 0 and 1 after a rebuild, from the selection and its current entry.
std::array<std::string, 2> LevelPanel(const LevelChoice& keuze, int32_t current, const SearchTexts& teksten);

// The refused level combinations of a multiple selection: the entry that is to remain
// selected alone, or nothing when the selection is accepted. Entries beyond the list
// count as not selected.
std::optional<int32_t> Refusal(const LevelChoice& keuze);

// Which educations a tree node admits, and what it writes into panel fields 2 to 5.
struct NodeRule {
    enum class Kind { Root, Sector, Subsector, Category, Nothing };
    Kind kind = Kind::Nothing;
    std::string code; // the node's code as compared with the education's code
    // Fields 2 to 5: a text to set, or nothing to keep the field as it is.
    std::array<std::optional<std::string>, 4> panel;
};
// pad: the node's text, then its parent's, grandparent's, ... up to the root's.
NodeRule DetermineNodeRule(std::span<const std::string> pad);

// The filter words of a filter text (split at spaces, empty runs dropped), lowered.
std::vector<std::string> VullenFilterArray(std::string_view sFilterTekst);

// The words without their repetitions, each where it first stands: a word that stands
// twice must match as once.
std::vector<std::string> DistinctWords(const std::vector<std::string>& woorden);

// How the filter words compare with the record texts. Letter case never counts; with
// accentenNegeren the letters are compared without their accents (WithoutAccents) on both
// sides, and the pattern characters keep their meaning.
struct FilterOptions {
    bool accentenNegeren = false;
    bool operator==(const FilterOptions&) const = default;
};

// One fill of the list: indices (0-based into the synonym list) of the educations the
// node, the levels and the filter words admit, each at most once, in synonym-list order.
std::vector<int32_t> FillList(const Classification& c, const NodeRule& node, const LevelChoice& keuze,
                              const std::vector<std::string>& woorden, const FilterOptions& opties = {});

// The same fill over the given educations only (0-based, ascending): those of them that
// FillList lists. With candidates that hold every education FillList would list (from an
// index) the result is FillList's, without examining the others.
std::vector<int32_t> FillListOut(const Classification& c, const NodeRule& node, const LevelChoice& keuze,
                                 const std::vector<std::string>& woorden, std::span<const int32_t> kandidaten,
                                 const FilterOptions& opties = {});

// Per filter word the longest run of plain characters that every record text it matches
// contains (in the texts the options compare: without accents when they are ignored);
// empty for a word without one.
std::vector<std::string> RequiredPieces(const std::vector<std::string>& woorden,
                                        const FilterOptions& opties = {});

// After a load that failed the window searches nothing, whatever is asked, until a window
// loads the classification again: the no-result row and the status say so instead of
// telling that nothing was found.
std::string NoResultText(bool geladen, const SearchTexts& teksten);
std::string ListCountText(bool geladen, int64_t aantal); // RecordCountText when loaded

// Status panel texts.
std::string RecordCountText(int64_t aantal);                     // "<n> records  "
std::string RecordPositionText(int64_t positie, int64_t aantal); // "Record <p> van <n>  "

// The selected rows as the clipboard takes them: columns 1 to 5 separated by tabs, one row
// a line, in the order shown.
std::string SelectedRowsAsText(const IListRows& rows);

// The save and sort menus after a fill: enabled exactly when the fill listed something.
struct MenuFlags {
    bool mnuOpslaan;
    bool mnuSorteren;
};
MenuFlags MenuFlagsAfterFill(int64_t aantal);
