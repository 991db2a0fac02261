#pragma once

#include "rules/search/SearchRules.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What the filter words matched in a listed education, to be shown in its columns.

// A part of a column's text: characters begin to begin + lengte - 1 (0-based).
struct Range {
    size_t begin;
    size_t lengte;
    bool operator==(const Range&) const = default;
};

// Columns 1 to 5 of a row (code, education number, sequence number, name, main name), as
// they make up the record text the filter searches (joined by single spaces).
using RowColumns = std::array<std::string_view, 5>;
using ColumnRanges = std::array<std::vector<Range>, 5>;

// The parts of each column that the words match, compared as the filter compares (letter
// case never counts; accents not with accentenNegeren): every match of every word in the
// record text, the leftmost and shortest first, then the next one after it. A match that
// runs over the space between two columns marks its part in each. Parts in one column are
// in order and do not overlap (touching and overlapping matches are joined); a match of no
// characters marks nothing.
ColumnRanges Matches(const RowColumns& kolommen, const std::vector<std::string>& woorden,
                     const FilterOptions& opties);
