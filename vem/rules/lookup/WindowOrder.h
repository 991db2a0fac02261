#pragma once

#include "rules/classification/Classification.h"
#include "rules/search/SortKeys.h"

#include <cstdint>
#include <vector>

namespace Lookup {

// The order in which the search window shows a fill after a level choice or Enter: the
// sort state that Selecteer sets, on the ranks of its column over every education.
class WindowOrder {
public:
    explicit WindowOrder(const Classification& c);
    void Sort(std::vector<int32_t>& rijen) const;
    // The first n of the rows in this order.
    std::vector<int32_t> First(const std::vector<int32_t>& rijen, size_t n) const;

private:
    SortKeys::ListSortState mStaat;
    SortKeys::ColumnRanks mRangen;
};

} // namespace Lookup
