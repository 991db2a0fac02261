#include "search/OpleidingenModel.h"

#include "rules/common/Text.h"
#include "rules/search/Classificatie.h"
#include "rules/search/ListKolommen.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace {
constexpr int kVoorruit = 16; // rows, as far as a reader asks ahead
}

OpleidingenModel::OpleidingenModel(QObject* parent)
    : QAbstractTableModel(parent) {}

void OpleidingenModel::SetHeaders(const std::array<std::string, AantalKolommen>& headers) {
    mHeaders = headers;
    emit headerDataChanged(Qt::Horizontal, 0, AantalKolommen - 1);
}

void OpleidingenModel::ZetRijen(std::vector<int32_t> rijen) {
    Sorteer(rijen);
    beginResetModel();
    mRijen = std::move(rijen);
    mGeenResultaat = false;
    endResetModel();
}

void OpleidingenModel::ZetGeenResultaat(const std::string& tekst) {
    beginResetModel();
    mRijen.clear();
    mGeenResultaat = true;
    mGeenResultaatTekst = tekst;
    endResetModel();
}

void OpleidingenModel::ZetSortState(const SortKeys::ListSortState& state) {
    if (state == mSortState)
        return; // the rows are in this order already
    mSortState = state;
    if (!mGeenResultaat)
        ZetRijen(std::move(mRijen));
}

void OpleidingenModel::Sorteer(std::vector<int32_t>& rijen) {
    if (mSortState.sorted && !rijen.empty())
        SortKeys::SortRows(rijen, Rangen(mSortState.SortColumn() + 1), mSortState.order);
}

SortKeys::ColumnRanks OpleidingenModel::MaakRangen(int column) const {
    return SortKeys::ColumnRanks::Make(SortKeys::ColumnCollation(column), static_cast<size_t>(mC->Aantal()),
                                       [&](size_t row) { return KolomTekst(static_cast<int32_t>(row), column); });
}

// A column made ahead (MaakRangenVooruit) is taken when its work is done.
const SortKeys::ColumnRanks& OpleidingenModel::Rangen(int column) {
    auto& rangen = mRangen[static_cast<size_t>(column - 1)];
    if (!rangen.valid()) {
        std::promise<SortKeys::ColumnRanks> gemaakt;
        gemaakt.set_value(MaakRangen(column));
        rangen = gemaakt.get_future().share();
    }
    return rangen.get();
}

void OpleidingenModel::MaakRangenVooruit() {
    WachtOpRangen();
    std::vector<std::pair<int, std::promise<SortKeys::ColumnRanks>>> werk;
    // The column a user sorts on most, then the list's first order. The name's keys take the
    // most memory while they are made, so they are made first, before a fill adds its own.
    for (int column : {4, 1}) {
        auto& rangen = mRangen[static_cast<size_t>(column - 1)];
        if (rangen.valid())
            continue;
        werk.emplace_back(column, std::promise<SortKeys::ColumnRanks>());
        rangen = werk.back().second.get_future().share();
    }
    mVooruit = std::async(std::launch::async, [this, werk = std::move(werk)]() mutable {
        for (auto& [column, rangen] : werk) {
            try {
                rangen.set_value(MaakRangen(column));
            } catch (...) {
                rangen.set_exception(std::current_exception());
            }
        }
    });
}

void OpleidingenModel::WachtOpRangen() {
    if (mVooruit.valid())
        mVooruit.wait();
}

void OpleidingenModel::Wis() {
    ZetRijen({});
}

int32_t OpleidingenModel::Opleiding(int row) const {
    if (mGeenResultaat || row < 0 || static_cast<size_t>(row) >= mRijen.size())
        return -1;
    return mRijen[static_cast<size_t>(row)];
}

int OpleidingenModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(RowCount());
}

int OpleidingenModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : AantalKolommen;
}

QVariant OpleidingenModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return ToQtLine(Text(index.row() + 1, index.column() + 1));
}

QVariant OpleidingenModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= AantalKolommen)
        return {};
    return ToQt(mHeaders[static_cast<size_t>(section)]);
}

int32_t OpleidingenModel::RowCount() const {
    return mGeenResultaat ? 1 : static_cast<int32_t>(mRijen.size());
}

std::string_view OpleidingenModel::Text(int32_t row, int column) const {
    if (mGeenResultaat)
        return row == 1 && column == 1 ? std::string_view(mGeenResultaatTekst) : std::string_view();
    const int32_t opleiding = Opleiding(row - 1);
    if (opleiding < 0 || !mC || column < 1 || column > AantalKolommen)
        return {};
    return KolomTekst(opleiding, column);
}

std::string_view OpleidingenModel::KolomTekst(int32_t opleiding, int column) const {
    return ListKolommen::Tekst(mC->moSynoniemList, opleiding + 1, column);
}

bool OpleidingenModel::IsSelected(int32_t row) const {
    return mSelection && mSelection->isRowSelected(row - 1, QModelIndex());
}

// The entry of the row, and the location of an entry as far again ahead.
void OpleidingenModel::Prefetch(int32_t row) const {
    if (!mC)
        return;
    if (const int32_t verder = Opleiding(row - 1 + kVoorruit); verder >= 0)
        mC->moSynoniemList.PrefetchLocation(verder + 1);
    if (const int32_t opleiding = Opleiding(row - 1); opleiding >= 0)
        mC->moSynoniemList.Prefetch(opleiding + 1);
}

// A range over every column selects its rows whole; a row that only ranges over some of
// the columns touch is asked of the selection model, which wants every column selected.
std::vector<int32_t> OpleidingenModel::SelectedRows() const {
    if (!mSelection)
        return {};
    const int32_t rows = RowCount();
    std::vector<uint8_t> state(static_cast<size_t>(rows), 0); // 1 selected, 2 to be asked
    for (const QItemSelectionRange& range : mSelection->selection()) {
        if (range.parent().isValid() || range.model() != this)
            continue;
        const uint8_t mark = range.left() == 0 && range.right() == AantalKolommen - 1 ? 1 : 2;
        for (int row = std::max(range.top(), 0); row <= range.bottom() && row < rows; ++row)
            if (state[static_cast<size_t>(row)] != 1)
                state[static_cast<size_t>(row)] = mark;
    }
    std::vector<int32_t> selected;
    for (int32_t row = 1; row <= rows; ++row) {
        const uint8_t s = state[static_cast<size_t>(row - 1)];
        if (s == 1 || (s == 2 && IsSelected(row)))
            selected.push_back(row);
    }
    return selected;
}

std::string OpleidingenModel::HeaderText(int column) const {
    return column >= 1 && column <= AantalKolommen ? mHeaders[static_cast<size_t>(column - 1)]
                                                   : std::string();
}
