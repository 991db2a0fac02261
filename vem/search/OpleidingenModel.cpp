/*
 * Serves a list as a table whose rows are only education numbers (0-based) in display order; the
 * texts are read from the classification when asked for. Sorting works on ranks per column, which
 * are made once on another thread and kept as shared futures in mRangen. Order starts a sort on a
 * copy of the rows and ZetSortState shows its result, while a new set of rows is sorted before it
 * is shown. In place of rows the model can show a single line of text. Qt's own methods count rows
 * and columns from 0, whereas Text, SelectedRows, Prefetch and HeaderText count from 1.
 */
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
    // Sorted before the reset begins: if making the ranks raises, the old rows stay and no view is
    // left inside an unfinished reset.
    Sorteer(rijen);
    beginResetModel();
    mRijen = std::move(rijen);
    // Each change of mRijen raises the version, by which ZetSortState sees that the rows differ
    // from those Order copied, and drops the reverse table, which RowOf then makes anew.
    ++mRowsVersion;
    mRowOfMade = false;
    mGeenResultaat = false;
    endResetModel();
}

// The text takes the place of the rows: RowCount then gives 1 while Opleiding gives -1, so the
// line is not taken for an education.
void OpleidingenModel::ZetGeenResultaat(const std::string& tekst) {
    beginResetModel();
    mRijen.clear();
    ++mRowsVersion;
    mRowOfMade = false;
    mGeenResultaat = true;
    mGeenResultaatTekst = tekst;
    endResetModel();
}

// Starts the sort and waits for it at once, so the rows are in their new order on return.
void OpleidingenModel::ZetSortState(const SortKeys::ListSortState& state) {
    ZetSortState(Order(state));
}

// Leaves the future invalid where there is nothing to sort: the same state, an unsorted state, or
// no rows. An unsorted state thus keeps the rows in the order they have.
OpleidingenModel::Ordering OpleidingenModel::Order(const SortKeys::ListSortState& state) {
    Ordering ordering{state, mRowsVersion, {}};
    if (state == mSortState || !state.sorted || mGeenResultaat || mRijen.empty())
        return ordering;
    const int column = state.SortColumn() + 1;
    // The captures are made on the calling thread, before the new one starts: a copy of the rows
    // and a share in the ranks. The sort itself therefore does not touch the model. If the ranks
    // are still being made, it waits for them on its own thread.
    ordering.rows = std::async(std::launch::async,
                               [rijen = mRijen, rangen = RanksInTheMaking(column), order = state.order]() mutable {
                                   SortKeys::SortRows(rijen, rangen.get(), order);
                                   return std::move(rijen);
                               });
    return ordering;
}

void OpleidingenModel::ZetSortState(Ordering ordering) {
    const bool reordered = ordering.rows.valid();
    std::vector<int32_t> rijen;
    if (reordered) {
        try {
            rijen = ordering.rows.get();
        } catch (...) {
            mRangen[static_cast<size_t>(ordering.state.SortColumn())] = {}; // a later sort tries again
            throw;
        }
    }
    // Set only once get has succeeded, so a failed sort leaves the former state in place, and
    // before Sorteer, which sorts by it.
    mSortState = ordering.state;
    if (ordering.rowsVersion != mRowsVersion && !mGeenResultaat && !mRijen.empty()) {
        rijen = mRijen;
        Sorteer(rijen);
        ShowInOrder(std::move(rijen));
    } else if (reordered) {
        ShowInOrder(std::move(rijen));
    }
}

// The same rows in another order, as a layout change: the persistent indexes (the view's
// selection and current row among them) follow their educations to their new rows.
void OpleidingenModel::ShowInOrder(std::vector<int32_t> rijen) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The educations behind the persistent indexes must be read before mRijen is replaced, as
    // Opleiding looks them up there. For example, an index on row 2 showing education 40 moves to
    // row 0, in its own column, if 40 comes first in the new order.
    const QModelIndexList oud = persistentIndexList();
    std::vector<int32_t> opleidingen;
    opleidingen.reserve(static_cast<size_t>(oud.size()));
    for (const QModelIndex& index : oud)
        opleidingen.push_back(Opleiding(index.row()));
    mRijen = std::move(rijen);
    ++mRowsVersion;
    mRowOfMade = false;
    QModelIndexList nieuw;
    nieuw.reserve(oud.size());
    for (qsizetype i = 0; i < oud.size(); ++i)
        nieuw.push_back(IndexOf(opleidingen[static_cast<size_t>(i)], oud[i].column()));
    changePersistentIndexList(oud, nieuw);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Does nothing for an unsorted state or an empty list, so that neither makes ranks. SortColumn
// counts from 0 and Rangen from 1: sort column 0 asks for column 1, whose ranks are in mRangen[0].
void OpleidingenModel::Sorteer(std::vector<int32_t>& rijen) {
    if (mSortState.sorted && !rijen.empty())
        SortKeys::SortRows(rijen, Rangen(mSortState.SortColumn() + 1), mSortState.order);
}

// Ranks every education of the classification, not just those listed, so the ranks stay usable
// when the list gets other rows. It runs on other threads and reads mC there, so mC must be set
// and stay unchanged meanwhile.
SortKeys::ColumnRanks OpleidingenModel::MaakRangen(int column) const {
    return SortKeys::ColumnRanks::Make(SortKeys::ColumnCollation(column), static_cast<size_t>(mC->Aantal()),
                                       [&](size_t row) { return KolomTekst(static_cast<int32_t>(row), column); });
}

// A column made ahead (MaakRangenVooruit) is taken when its work is done.
const SortKeys::ColumnRanks& OpleidingenModel::Rangen(int column) {
    const std::shared_future<SortKeys::ColumnRanks> rangen = RanksInTheMaking(column);
    // A shared future that holds an exception raises it at every get, so the slot has to be
    // emptied before the ranks can be made again.
    try {
        return rangen.get(); // kept by mRangen
    } catch (...) {
        mRangen[static_cast<size_t>(column - 1)] = {}; // a later sort tries again
        throw;
    }
}

// The column's ranks, made ahead, or else started now on a thread of their own.
std::shared_future<SortKeys::ColumnRanks> OpleidingenModel::RanksInTheMaking(int column) {
    auto& rangen = mRangen[static_cast<size_t>(column - 1)];
    // A valid slot means made or in the making, so a column is not started twice. The slots have
    // no lock: they are filled and emptied on the calling thread, and the work only fulfils the
    // futures in them.
    if (!rangen.valid())
        rangen = std::async(std::launch::async, [this, column] { return MaakRangen(column); }).share();
    return rangen;
}

void OpleidingenModel::MaakRangenVooruit() {
    WachtOpRangen();
    // Both columns are made one after the other on one thread. Their futures are in the slots
    // before it starts, so a sort that needs column 1 meanwhile waits for this work instead of
    // starting its own.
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
                // A failure is kept for whoever asks for this column, and the next column is still
                // made.
                rangen.set_exception(std::current_exception());
            }
        }
    });
}

// The work on ranks uses this model and its classification, so neither may go or be replaced
// before this returns. It only waits: a failure stays in its future and is not raised here.
void OpleidingenModel::WachtOpRangen() {
    if (mVooruit.valid())
        mVooruit.wait();
    for (const auto& rangen : mRangen)
        if (rangen.valid())
            rangen.wait();
}

// Also ends the display of a text set by ZetGeenResultaat.
void OpleidingenModel::Wis() {
    ZetRijen({});
}

// Gives -1 for a row outside the list and for the line of text; callers test for a negative
// number.
int32_t OpleidingenModel::Opleiding(int row) const {
    if (mGeenResultaat || row < 0 || static_cast<size_t>(row) >= mRijen.size())
        return -1;
    return mRijen[static_cast<size_t>(row)];
}

// An education that is not listed, or -1, gives an invalid index.
QModelIndex OpleidingenModel::IndexOf(int32_t opleiding, int column) const {
    const std::vector<int32_t>& rowOf = RowOf();
    if (opleiding < 0 || static_cast<size_t>(opleiding) >= rowOf.size() || rowOf[static_cast<size_t>(opleiding)] < 0)
        return {};
    return index(rowOf[static_cast<size_t>(opleiding)], column);
}

// The reverse of mRijen, made at the first look-up after a change. Rows {5, 2} give a table of six
// entries: entry 5 holds row 0, entry 2 holds row 1 and the others -1. The size follows the
// highest education listed, not the number of rows.
const std::vector<int32_t>& OpleidingenModel::RowOf() const {
    if (!mRowOfMade) {
        const auto meeste = std::max_element(mRijen.begin(), mRijen.end());
        mRowOf.assign(meeste == mRijen.end() ? 0 : static_cast<size_t>(*meeste) + 1, -1);
        for (size_t row = 0; row < mRijen.size(); ++row)
            mRowOf[static_cast<size_t>(mRijen[row])] = static_cast<int32_t>(row);
        mRowOfMade = true;
    }
    return mRowOf;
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

// A row or column out of range gives an empty text, and the line of text stands in column 1 of row
// 1 only. That view points into mGeenResultaatTekst, so it does not outlast the next change of
// that text.
std::string_view OpleidingenModel::Text(int32_t row, int column) const {
    if (mGeenResultaat)
        return row == 1 && column == 1 ? std::string_view(mGeenResultaatTekst) : std::string_view();
    const int32_t opleiding = Opleiding(row - 1);
    if (opleiding < 0 || !mC || column < 1 || column > AantalKolommen)
        return {};
    return KolomTekst(opleiding, column);
}

std::string_view OpleidingenModel::KolomTekst(int32_t opleiding, int column) const {
    // The synonym list counts its entries from 1, the model its educations from 0.
    return ListKolommen::Tekst(mC->moSynoniemList, opleiding + 1, column);
}

bool OpleidingenModel::IsSelected(int32_t row) const {
    return mSelection && mSelection->isRowSelected(row - 1, QModelIndex());
}

// The entry of the row, and the location of an entry as far again ahead.
void OpleidingenModel::Prefetch(int32_t row) const {
    if (!mC)
        return;
    // For row 10 this reads ahead the location for row 26 and, below, the entry of row 10 itself.
    // Near the end of the list Opleiding gives -1 and the step is skipped.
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
        // A row marked 1 keeps that mark when another range touches it in part, so the order of
        // the ranges does not matter. The bounds keep a range within the rows counted above.
        for (int row = std::max(range.top(), 0); row <= range.bottom() && row < rows; ++row)
            if (state[static_cast<size_t>(row)] != 1)
                state[static_cast<size_t>(row)] = mark;
    }
    std::vector<int32_t> selected;
    // Going by row rather than by range gives ascending row numbers, each once, even where ranges
    // overlap.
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
