#pragma once

#include "rules/conversion/EditionComparison.h"

#include <QAbstractTableModel>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The differences of two editions as the comparison window lists them: one kind or all,
// sorted on a column. A column's order (its ranks) is made at its first sort, on the
// worker pool while the windows wait painted, and kept for every later sort and kind; a
// making that failed is not kept, so the next sort makes it again.
class ComparisonModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using Ranks = std::vector<uint32_t>;
    using RankMaker = std::function<Ranks(const Comparison::Result&, int column)>;

    explicit ComparisonModel(std::shared_ptr<const Comparison::Result> uitkomst, QObject* parent = nullptr,
                             RankMaker makeRanks = Comparison::ColumnRanks);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Only the differences of this kind; nothing: all of them.
    void SetKind(std::optional<Comparison::Kind> soort);
    std::optional<Comparison::Kind> Kind() const { return mSoort; }
    // The rows as shown, in their order.
    std::vector<const Comparison::Difference*> ShownDifferences() const;
    const Comparison::Result& Outcome() const { return *mUitkomst; }

private:
    void Order();
    const Ranks& RanksOf(int column);

    std::shared_ptr<const Comparison::Result> mUitkomst;
    std::optional<Comparison::Kind> mSoort;
    int mKolom = -1;
    bool mAflopend = false;
    std::vector<int32_t> mRijen;
    RankMaker mMakeRanks;
    std::vector<std::optional<Ranks>> mRanks; // per column, once made
};
