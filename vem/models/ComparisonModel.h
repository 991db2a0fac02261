#pragma once

#include "rules/conversion/EditionComparison.h"

#include <QAbstractTableModel>
#include <memory>
#include <optional>
#include <vector>

// The differences of two editions as the comparison window lists them: one kind or all,
// sorted on a column (ShownRows).
class ComparisonModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ComparisonModel(std::shared_ptr<const Comparison::Result> uitkomst, QObject* parent = nullptr);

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

    std::shared_ptr<const Comparison::Result> mUitkomst;
    std::optional<Comparison::Kind> mSoort;
    int mKolom = -1;
    bool mAflopend = false;
    std::vector<int32_t> mRijen;
};
