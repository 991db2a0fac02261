#include "models/EducationsModel.h"

#include "rules/classification/Classification.h"
#include "rules/search/ListColumns.h"
#include "rules/text/Text.h"
#include "rules/threads/WorkPool.h"

#include <algorithm>

namespace {
constexpr int kVoorruit = 16; // rows, as far as a reader asks ahead
}

EducationsModel::EducationsModel(QObject* parent)
    : QAbstractTableModel(parent) {}

// The work on the pool uses this object's members, so it must have ended before they go.
EducationsModel::~EducationsModel() {
    WaitForRanks();
}

void EducationsModel::SetHeaders(const std::array<std::string, ColumnCount>& headers) {
    mHeaders = headers;
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void EducationsModel::SetRows(std::vector<int32_t> rijen) {
    // Done before the reset begins, because making ranks can throw: the old rows then stay in
    // place and no reset is left half done.
    Sort(rijen);
    beginResetModel();
    mRijen = std::move(rijen);
    ++mRowsVersion;
    mGeenResultaat = false;
    endResetModel();
}

// The model then counts one row, with the text in its first column, although mRijen is empty.
void EducationsModel::SetNoResult(const std::string& tekst) {
    beginResetModel();
    mRijen.clear();
    ++mRowsVersion;
    mGeenResultaat = true;
    mGeenResultaatTekst = tekst;
    endResetModel();
}

void EducationsModel::SetSortState(const SortKeys::ListSortState& state) {
    SetSortState(Order(state));
}

// Starts a sort without waiting for it; the result is handed back through SetSortState(Ordering).
// The future stays empty when there is nothing to reorder: the same state, no sorting, or no
// educations in the list.
EducationsModel::Ordering EducationsModel::Order(const SortKeys::ListSortState& state) {
    Ordering ordering{state, mRowsVersion, {}};
    if (state == mSortState || !state.sorted || mGeenResultaat || mRijen.empty())
        return ordering;
    const int column = state.SortColumn() + 1;
    // The task gets its own copy of the rows, so the model may change while it runs. The ranks'
    // future is fetched here, before the task starts, so the task itself does not touch mRangen.
    ordering.rows =
        WorkPool::Async([rijen = mRijen, rangen = RanksInTheMaking(column), order = state.order]() mutable {
            SortKeys::SortRows(rijen, rangen.get(), order);
            return std::move(rijen);
        });
    return ordering;
}

void EducationsModel::SetSortState(Ordering ordering) {
    // Noted first, because get() leaves the future invalid.
    const bool reordered = ordering.rows.valid();
    std::vector<int32_t> rijen;
    if (reordered) {
        try {
            // Waits if the sort is still running. When it throws, mSortState has not changed yet
            // and still fits the rows on show.
            rijen = ordering.rows.get();
        } catch (...) {
            mRangen[static_cast<size_t>(ordering.state.SortColumn())] = {}; // a later sort tries again
            throw;
        }
    }
    // Set before the call of Sort below, which sorts by it.
    mSortState = ordering.state;
    // The rows were replaced after Order: begun at version 5, say, while SetRows has since made it
    // 6. The sorted copy then holds the old rows, so it is dropped and the present ones are sorted
    // here.
    if (ordering.rowsVersion != mRowsVersion && !mGeenResultaat && !mRijen.empty()) {
        rijen = mRijen;
        Sort(rijen);
        ShowInOrder(std::move(rijen));
    } else if (reordered) {
        ShowInOrder(std::move(rijen));
    }
}

// The same rows in another order, as a layout change: the persistent indexes (the view's
// selection and current row among them) follow their educations to their new rows.
void EducationsModel::ShowInOrder(std::vector<int32_t> rijen) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList oud = persistentIndexList();
    std::vector<int32_t> opleidingen;
    opleidingen.reserve(static_cast<size_t>(oud.size()));
    // Has to be read before mRijen is replaced, as the old row numbers mean other educations
    // afterwards.
    for (const QModelIndex& index : oud)
        opleidingen.push_back(Education(index.row()));
    mRijen = std::move(rijen);
    // Raised before IndexOf is called, which would otherwise answer from the reverse table of the
    // old order. An education that moves from row 0 to row 2 so gets its index changed from 0 to
    // 2, in the same column.
    ++mRowsVersion;
    QModelIndexList nieuw;
    nieuw.reserve(oud.size());
    for (qsizetype i = 0; i < oud.size(); ++i)
        nieuw.push_back(IndexOf(opleidingen[static_cast<size_t>(i)], oud[i].column()));
    changePersistentIndexList(oud, nieuw);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void EducationsModel::Sort(std::vector<int32_t>& rijen) {
    if (mSortState.sorted && !rijen.empty())
        SortKeys::SortRows(rijen, Ranks(mSortState.SortColumn() + 1), mSortState.order);
}

SortKeys::ColumnRanks EducationsModel::MakeRanks(int column) const {
    return SortKeys::ColumnRanks::Make(
        SortKeys::ColumnCollation(column), static_cast<size_t>(mC->Count()),
        [&](size_t row) { return ColumnText(static_cast<int32_t>(row), column); });
}

// A column made ahead (MakeRanksAhead) is taken when its work is done.
const SortKeys::ColumnRanks& EducationsModel::Ranks(int column) {
    // This copy and the entry in mRangen share one result, so the reference returned stays good
    // after the copy is gone, until that entry is replaced.
    const std::shared_future<SortKeys::ColumnRanks> rangen = RanksInTheMaking(column);
    try {
        return rangen.get(); // kept by mRangen
    } catch (...) {
        mRangen[static_cast<size_t>(column - 1)] = {}; // a later sort tries again
        throw;
    }
}

// The column's ranks, made ahead, or else started now on the worker pool.
std::shared_future<SortKeys::ColumnRanks> EducationsModel::RanksInTheMaking(int column) {
    auto& rangen = mRangen[static_cast<size_t>(column - 1)];
    // Invalid when the column was not asked for before or its last attempt failed. Otherwise the
    // caller joins the work already done or under way.
    if (!rangen.valid())
        rangen = WorkPool::Async([this, column] { return MakeRanks(column); }).share();
    return rangen;
}

void EducationsModel::MakeRanksAhead() {
    // Earlier work is finished first, as mVooruit is replaced below.
    WaitForRanks();
    std::vector<std::pair<int, std::promise<SortKeys::ColumnRanks>>> werk;
    // The column a user sorts on most, then the list's first order. The name's keys take the
    // most memory while they are made, so they are made first, before a fill adds its own.
    for (int column : {4, 1}) {
        auto& rangen = mRangen[static_cast<size_t>(column - 1)];
        if (rangen.valid())
            continue;
        werk.emplace_back(column, std::promise<SortKeys::ColumnRanks>());
        // The futures are in place before the task starts, so a sort that comes meanwhile waits
        // for this work and does not make the same ranks again.
        rangen = werk.back().second.get_future().share();
    }
    mVooruit = WorkPool::Async([this, werk = std::move(werk)]() mutable {
        for (auto& [column, rangen] : werk) {
            // A failure is stored in the future of its own column, where the sort that needs it
            // meets it; the next column is still made.
            try {
                rangen.set_value(MakeRanks(column));
            } catch (...) {
                rangen.set_exception(std::current_exception());
            }
        }
    });
}

// Waits without get(), so a stored exception is not thrown here but left for the sort that asks
// for the ranks.
void EducationsModel::WaitForRanks() {
    if (mVooruit.valid())
        mVooruit.wait();
    for (const auto& rangen : mRangen)
        if (rangen.valid())
            rangen.wait();
}

// The time applies to each future in turn, so the call can take longer than wait in all; with zero
// it only asks whether everything is ready.
bool EducationsModel::WaitForRanks(std::chrono::milliseconds wait) const {
    if (mVooruit.valid() && mVooruit.wait_for(wait) != std::future_status::ready)
        return false;
    return std::all_of(mRangen.begin(), mRangen.end(), [&](const auto& rangen) {
        return !rangen.valid() || rangen.wait_for(wait) == std::future_status::ready;
    });
}

void EducationsModel::Clear() {
    SetRows({});
}

// Gives -1 outside the list, and for each row while the no-result text is shown; callers test for
// a negative number.
int32_t EducationsModel::Education(int row) const {
    if (mGeenResultaat || row < 0 || static_cast<size_t>(row) >= mRijen.size())
        return -1;
    return mRijen[static_cast<size_t>(row)];
}

QModelIndex EducationsModel::IndexOf(int32_t opleiding, int column) const {
    const std::vector<int32_t>& rowOf = RowOf();
    if (opleiding < 0 || static_cast<size_t>(opleiding) >= rowOf.size() ||
        rowOf[static_cast<size_t>(opleiding)] < 0)
        return {};
    return index(rowOf[static_cast<size_t>(opleiding)], column);
}

const std::vector<int32_t>& EducationsModel::RowOf() const {
    // Built on the first question after a change. The table is as long as the highest education
    // number plus one, with -1 for those not in the list: rows 5, 2 give -1, -1, 1, -1, -1, 0.
    if (mRowOfVersion != mRowsVersion) {
        const auto meeste = std::max_element(mRijen.begin(), mRijen.end());
        mRowOf.assign(meeste == mRijen.end() ? 0 : static_cast<size_t>(*meeste) + 1, -1);
        for (size_t row = 0; row < mRijen.size(); ++row)
            mRowOf[static_cast<size_t>(mRijen[row])] = static_cast<int32_t>(row);
        mRowOfVersion = mRowsVersion;
    }
    return mRowOf;
}

// A flat table: no cell has rows below it, so a valid parent gives 0.
int EducationsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(RowCount());
}

int EducationsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EducationsModel::data(const QModelIndex& index, int role) const {
    if (role == EducationRole && index.isValid())
        return Education(index.row());
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return ToQtLine(Text(index.row() + 1, index.column() + 1));
}

QVariant EducationsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return ToQt(mHeaders[static_cast<size_t>(section)]);
}

int32_t EducationsModel::RowCount() const {
    return mGeenResultaat ? 1 : static_cast<int32_t>(mRijen.size());
}

std::string_view EducationsModel::Text(int32_t row, int column) const {
    if (mGeenResultaat)
        return row == 1 && column == 1 ? std::string_view(mGeenResultaatTekst) : std::string_view();
    const int32_t opleiding = Education(row - 1);
    if (opleiding < 0 || !mC || column < 1 || column > ColumnCount)
        return {};
    return ColumnText(opleiding, column);
}

void EducationsModel::Columns(int32_t row, std::span<std::string_view> columns) const {
    // Without an education, Text fills the columns one by one, with the no-result line or with
    // empty texts.
    const int32_t opleiding = mGeenResultaat || !mC ? -1 : Education(row - 1);
    if (opleiding < 0) {
        for (size_t c = 0; c < columns.size(); ++c)
            columns[c] = Text(row, static_cast<int>(c) + 1);
        return;
    }
    ListColumns::Texts(mC->moSynoniemList, opleiding + 1, columns);
}

std::string_view EducationsModel::ColumnText(int32_t opleiding, int column) const {
    return ListColumns::Text(mC->moSynoniemList, opleiding + 1, column);
}

// The entry of the row, and the location of an entry as far again ahead.
void EducationsModel::Prefetch(int32_t row) const {
    if (!mC)
        return;
    // At row 1 this asks for the location of the education in row 17, and below for the entry of
    // row 1 itself. Past the end Education gives -1 and nothing is fetched.
    if (const int32_t verder = Education(row - 1 + kVoorruit); verder >= 0)
        mC->moSynoniemList.PrefetchLocation(verder + 1);
    if (const int32_t opleiding = Education(row - 1); opleiding >= 0)
        mC->moSynoniemList.Prefetch(opleiding + 1);
}

std::string EducationsModel::HeaderText(int column) const {
    return column >= 1 && column <= ColumnCount ? mHeaders[static_cast<size_t>(column - 1)] : std::string();
}
