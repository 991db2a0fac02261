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
    SortKeys::ColumnRanks::Builder builder(SortKeys::ColumnCollation(kolom), static_cast<size_t>(c.Aantal()));
    for (int32_t k = 1; k <= c.Aantal(); ++k)
        builder.Add(ListKolommen::Tekst(c.moSynoniemList, k, kolom));
    return std::move(builder).Finish();
}

} // namespace

VensterVolgorde::VensterVolgorde(const Classificatie& c)
    : mStaat(NaSelecteer())
    , mRangen(Rangen(c, mStaat.SortColumn() + 1)) {}

void VensterVolgorde::Sorteer(std::vector<int32_t>& rijen) const {
    if (mStaat.sorted && !rijen.empty())
        SortKeys::SortRows(rijen, mRangen, mStaat.order);
}

} // namespace VemZoek
