#include "search/OpleidingenModel.h"

#include "rules/common/Text.h"
#include "rules/search/Classificatie.h"
#include "rules/search/ListKolommen.h"

#include <QItemSelectionModel>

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

const SortKeys::ColumnRanks& OpleidingenModel::Rangen(int column) {
    auto& rangen = mRangen[static_cast<size_t>(column - 1)];
    if (!rangen) {
        const int32_t aantal = mC->Aantal();
        SortKeys::ColumnRanks::Builder builder(SortKeys::ColumnCollation(column),
                                               static_cast<size_t>(aantal));
        for (int32_t i = 0; i < aantal; ++i)
            builder.Add(KolomTekst(i, column));
        rangen = std::move(builder).Finish();
    }
    return *rangen;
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
    return ToQt(Text(index.row() + 1, index.column() + 1));
}

QVariant OpleidingenModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= AantalKolommen)
        return {};
    return ToQt(mHeaders[static_cast<size_t>(section)]);
}

int32_t OpleidingenModel::RowCount() const {
    return mGeenResultaat ? 1 : static_cast<int32_t>(mRijen.size());
}

const std::string& OpleidingenModel::Text(int32_t row, int column) const {
    if (mGeenResultaat)
        return row == 1 && column == 1 ? mGeenResultaatTekst : mLeeg;
    const int32_t opleiding = Opleiding(row - 1);
    if (opleiding < 0 || !mC)
        return mLeeg;
    return KolomTekst(opleiding, column);
}

const std::string& OpleidingenModel::KolomTekst(int32_t opleiding, int column) const {
    return ListKolommen::Tekst(mC->moSynoniemList, opleiding + 1, column);
}

bool OpleidingenModel::IsSelected(int32_t row) const {
    return mSelection && mSelection->isRowSelected(row - 1, QModelIndex());
}

std::string OpleidingenModel::HeaderText(int column) const {
    return column >= 1 && column <= AantalKolommen ? mHeaders[static_cast<size_t>(column - 1)]
                                                   : std::string();
}
