/*
 * Carries the selection through a reorder on one of three paths, chosen just before the layout
 * change. One range over the whole list is given to the base again, up to 1000 selected rows stay
 * with the base, and more are marked by education in mGekozen and deselected. After the change the
 * marks are matched against the new row order; an empty mGekozen means that the base kept the
 * selection.
 */
#include "models/EducationsSelectionModel.h"

#include "models/EducationsModel.h"

#include <algorithm>
#include <utility>

namespace {
// More selected rows than this are kept through a reorder by their educations.
constexpr int64_t kKeptByPersistentIndexes = 1000;
} // namespace

// The selected rows are taken out before the base sees the layout change coming, and
// selected again after it has taken the change: slots run in the order they were connected.
EducationsSelectionModel::EducationsSelectionModel(EducationsModel* model, QObject* parent)
    : QItemSelectionModel(nullptr, parent)
    , mModel(*model) {
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this,
            &EducationsSelectionModel::TakeManySelected);
    setModel(model);
    connect(model, &QAbstractItemModel::layoutChanged, this, &EducationsSelectionModel::SelectAgain);
}

void EducationsSelectionModel::TakeManySelected() {
    mGekozen.clear();
    const QItemSelection gekozen = selection();
    if (gekozen.size() == 1 && gekozen.front().top() == 0 &&
        gekozen.front().bottom() == mModel.rowCount() - 1 && gekozen.front().left() == 0 &&
        gekozen.front().right() == mModel.columnCount() - 1) {
        select(gekozen, QItemSelectionModel::ClearAndSelect); // the same: no signal
        return;
    }
    int64_t rows = 0;
    for (const QItemSelectionRange& range : gekozen)
        rows += range.height();
    if (rows <= kKeptByPersistentIndexes)
        return;
    // The no-result row has education -1 and can't be marked, so it is passed over.
    std::vector<int32_t> opleidingen;
    opleidingen.reserve(static_cast<size_t>(rows));
    for (const QItemSelectionRange& range : gekozen)
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (const int32_t opleiding = mModel.Education(row); opleiding >= 0)
                opleidingen.push_back(opleiding);
    if (opleidingen.empty())
        return;
    // One byte for each education up to the highest selected: 2 and 5 give six bytes, set at 2 and
    // 5.
    mGekozen.assign(static_cast<size_t>(*std::max_element(opleidingen.begin(), opleidingen.end())) + 1, 0);
    for (const int32_t opleiding : opleidingen)
        mGekozen[static_cast<size_t>(opleiding)] = 1;
    // Clears the selection but leaves the current index, which the base carries along itself.
    clearSelection();
}

void EducationsSelectionModel::SelectAgain() {
    if (mGekozen.empty())
        return;
    // Emptied before selecting, so that these marks serve one layout change only.
    const std::vector<uint8_t> gekozen = std::exchange(mGekozen, {});
    // An education above the highest marked one lies past the end of the marks and was not
    // selected.
    auto isGekozen = [&](int row) {
        const int32_t opleiding = mModel.Education(row);
        return opleiding >= 0 && static_cast<size_t>(opleiding) < gekozen.size() &&
               gekozen[static_cast<size_t>(opleiding)] != 0;
    };
    const int rows = mModel.rowCount();
    const int last = mModel.columnCount() - 1;
    QItemSelection selection;
    for (int row = 0; row < rows;) {
        if (!isGekozen(row)) {
            ++row;
            continue;
        }
        // Adjacent selected rows become one range: with 2, 3 and 4 selected, eind stops at 4 and
        // the search goes on at 5.
        int eind = row;
        while (eind + 1 < rows && isGekozen(eind + 1))
            ++eind;
        selection.append(QItemSelectionRange(mModel.index(row, 0), mModel.index(eind, last)));
        row = eind + 1;
    }
    select(selection, QItemSelectionModel::Select);
}
