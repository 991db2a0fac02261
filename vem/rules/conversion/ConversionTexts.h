#pragma once

// What the search window shows of the conversion tables: the conversions of the one
// current education, and the educations an old field code now stands for.

#include "rules/conversion/ConversionTables.h"
#include "rules/search/SearchAnswer.h"
#include "rules/search/SearchRules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Conversion {

// The conversions of an education's VEM code, for status panel 2: its ISCED level, its
// sector's aggregate and, when its field code is a new code of the changes,
// "gewijzigd, was <old> (<explanation>)" (each change that led to it), separated by "; ";
// what the tables do not know is left out, and nothing at all gives an empty text.
std::string CurrentEducationText(const Tables& tabellen, std::string_view vemCode);

// "<old> is nu <new>".
std::string OldCodeText(const Change& wijziging);

// A fill's second part when a filter word is an old code: the educations under the new
// code that the node admits, with the other words. Nothing when no word is an old code.
struct OldCodeSearch {
    Change wijziging;
    std::optional<NodeRule> knoop;    // nothing when the new code lies outside the node
    std::vector<std::string> woorden; // the filter words without the old code
};
std::optional<OldCodeSearch> OldCodeSearchOf(const Tables& tabellen, const NodeRule& knoop,
                                             const std::vector<std::string>& woorden);

// The educations a fill lists besides its own when a filter word is an old code (those
// under the new code, by the node, the levels and the other words, ascending), and the
// text for status panel 2 ("<old> is nu <new>"). Nothing when no word is an old code.
struct OldCodeRows {
    std::vector<int32_t> rijen;
    std::string tekst;
};
std::optional<OldCodeRows> FillOldCode(const Classification& c, const Tables& tabellen, const NodeRule& knoop,
                                       const LevelChoice& keuze, const std::vector<std::string>& woorden,
                                       const FilterOptions& opties);

// The old-code look-up of a search's answer, over these tables (which outlive it).
OldCodeLookUp OldCodesOf(const Classification& c, const Tables& tabellen);

} // namespace Conversion
