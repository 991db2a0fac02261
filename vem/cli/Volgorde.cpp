/*
 * Puts rows in the order of a sort state on which Selecteer was called once. The constructor ranks
 * the sort column for all rows of the classification, and both sorting methods work from those
 * ranks.
 */
#include "cli/Volgorde.h"

#include "rules/search/ListKolommen.h"

namespace VemZoek {

namespace {

SortKeys::ListSortState NaSelecteer() {
    SortKeys::ListSortState staat;
    staat.Selecteer();
    return staat;
}

SortKeys::ColumnRanks Rangen(const Classificatie& c, int kolom) {
    return SortKeys::ColumnRanks::Make(SortKeys::ColumnCollation(kolom), static_cast<size_t>(c.Aantal()),
                                       [&](size_t row) {
                                           return ListKolommen::Tekst(c.moSynoniemList,
                                                                      static_cast<int32_t>(row) + 1, kolom);
                                       });
}

} // namespace

// mRangen is computed from mStaat, so mStaat must be declared first in the class. The + 1 turns
// the state's column into the list's 1-based one.
VensterVolgorde::VensterVolgorde(const Classificatie& c)
    : mStaat(NaSelecteer())
    , mRangen(Rangen(c, mStaat.SortColumn() + 1)) {}

void VensterVolgorde::Sorteer(std::vector<int32_t>& rijen) const {
    if (mStaat.sorted && !rijen.empty())
        SortKeys::SortRows(rijen, mRangen, mStaat.order);
}

std::vector<int32_t> VensterVolgorde::Eerste(const std::vector<int32_t>& rijen, size_t n) const {
    // Capped at the length: 10 asked of 3 rows gives 3.
    if (!mStaat.sorted)
        return {rijen.begin(), rijen.begin() + static_cast<std::ptrdiff_t>(std::min(n, rijen.size()))};
    return SortKeys::FirstSortedRows(rijen, mRangen, mStaat.order, n);
}

} // namespace VemZoek
