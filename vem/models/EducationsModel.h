#pragma once

#include "rules/search/SortKeys.h"

#include <QAbstractTableModel>
#include <array>
#include <chrono>
#include <cstdint>
#include <future>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Classification;

// The list of the search window: its rows are indices into the synonym list (plus, when
// nothing was found, the one no-result row). Columns 1 to 7: VEM code, education number,
// sequence number, name, main name, education+sequence number, field+level part. The
// sort state lives here, for the sort commands. A sort moves the rows as a layout change, so
// that the view's selection and current row stay with their educations. The selection is
// the view's (EducationsSelectionModel); ShownListRows reads both for the commands.
class EducationsModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // The list's fields, in column order.
    enum Column {
        VEMCode,
        Opleidingsnummer,
        Volgnummer,
        Naam,
        Hoofdnaam,
        EducationSequence, // education and sequence number together
        RichtingEnNiveau,  // the field-and-level part of the VEM code
        ColumnCount
    };

    // The role under which a row's education (0-based; -1 for the no-result row) is read.
    static constexpr int EducationRole = Qt::UserRole + 1;

    explicit EducationsModel(QObject* parent = nullptr);
    // Waits for the sort keys in the making (they read the classification and this model).
    ~EducationsModel() override;

    void SetClassification(const Classification* c) { mC = c; }
    void SetHeaders(const std::array<std::string, ColumnCount>& headers);

    // Replaces every row in one reset: the given educations (0-based indices).
    void SetRows(std::vector<int32_t> rijen);
    // Replaces every row by the no-result row with the given text.
    void SetNoResult(const std::string& tekst);
    void Clear();
    bool IsNoResult() const { return mGeenResultaat; }
    // The education (0-based index) shown at a row; -1 for the no-result row.
    int32_t Education(int row) const;
    // The index of an education's row at a column; invalid when the education is not listed.
    // (An education is listed once at most.)
    QModelIndex IndexOf(int32_t opleiding, int column = 0) const;

    // The sort state; while it is on, every fill is shown in its order.
    const SortKeys::ListSortState& SortState() const { return mSortState; }
    // Takes a new sort state and orders the shown rows by it.
    void SetSortState(const SortKeys::ListSortState& state);
    // The same in two steps, so that the window can wait for the ordering as it likes: Order
    // orders the shown rows by a state on the worker pool (the column's sort keys too, if
    // they were not made yet); SetSortState(Ordering) waits for that, takes the state and
    // shows the rows so ordered; rows that were replaced meanwhile are ordered anew by the
    // state.
    struct Ordering {
        SortKeys::ListSortState state;
        uint64_t rowsVersion = 0;               // of the rows it orders
        std::future<std::vector<int32_t>> rows; // not valid: the rows keep their order
    };
    Ordering Order(const SortKeys::ListSortState& state);
    void SetSortState(Ordering ordering);
    // Once the classification is loaded: makes the sort keys of the code and name columns
    // on the worker pool, so that the first sorts on them find them made (or wait only
    // for the rest of that work). The classification must not change until WaitForRanks.
    void MakeRanksAhead();
    void WaitForRanks();
    // The same wait for at most `wait` (per piece of work): true when the ranks are made.
    bool WaitForRanks(std::chrono::milliseconds wait) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The rows as the commands read them (IListRows): rows 1 to RowCount(), columns 1 to 7.
    int32_t RowCount() const;
    std::string_view Text(int32_t row, int column) const;
    void Columns(int32_t row, std::span<std::string_view> columns) const;
    void Prefetch(int32_t row) const;
    std::string HeaderText(int column) const;

private:
    void Sort(std::vector<int32_t>& rijen);
    void ShowInOrder(std::vector<int32_t> rijen);
    const std::vector<int32_t>& RowOf() const;
    // Column 1 to 7 of education i (0-based).
    std::string_view ColumnText(int32_t opleiding, int column) const;
    const SortKeys::ColumnRanks& Ranks(int column);
    std::shared_future<SortKeys::ColumnRanks> RanksInTheMaking(int column);
    SortKeys::ColumnRanks MakeRanks(int column) const;

    SortKeys::ListSortState mSortState;
    // Each column's ranks over the synonym list, made ahead or at its first sort.
    std::array<std::shared_future<SortKeys::ColumnRanks>, ColumnCount> mRangen;
    std::future<void> mVooruit; // the work of MakeRanksAhead
    const Classification* mC = nullptr;
    std::vector<int32_t> mRijen;
    uint64_t mRowsVersion = 0; // counts the replacements of mRijen
    // Education -> row, made when first asked after the rows changed (-1: not listed).
    mutable std::vector<int32_t> mRowOf;
    mutable uint64_t mRowOfVersion = ~uint64_t{0}; // the mRowsVersion mRowOf was made for
    bool mGeenResultaat = false;
    std::string mGeenResultaatTekst;
    std::array<std::string, ColumnCount> mHeaders;
};
