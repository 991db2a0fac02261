#include "rules/lookup/WindowOrder.h"

#include "rules/search/ListColumns.h"

namespace Lookup {

namespace {

SortKeys::ListSortState AfterSelect() {
    SortKeys::ListSortState staat;
    staat.Selecteer();
    return staat;
}

SortKeys::ColumnRanks Ranks(const Classification& c, int kolom) {
    return SortKeys::ColumnRanks::Make(
        SortKeys::ColumnCollation(kolom), static_cast<size_t>(c.Count()), [&](size_t row) {
            return ListColumns::Text(c.moSynoniemList, static_cast<int32_t>(row) + 1, kolom);
        });
}

} // namespace

WindowOrder::WindowOrder(const Classification& c)
    : mStaat(AfterSelect())
    , mRangen(Ranks(c, mStaat.SortColumn() + 1)) {}

void WindowOrder::Sort(std::vector<int32_t>& rijen) const {
    if (mStaat.sorted && !rijen.empty())
        SortKeys::SortRows(rijen, mRangen, mStaat.order);
}

std::vector<int32_t> WindowOrder::First(const std::vector<int32_t>& rijen, size_t n) const {
    if (!mStaat.sorted)
        return {rijen.begin(), rijen.begin() + static_cast<std::ptrdiff_t>(std::min(n, rijen.size()))};
    return SortKeys::FirstSortedRows(rijen, mRangen, mStaat.order, n);
}

} // namespace Lookup
