#include "models/ShownListRows.h"

#include "models/EducationsModel.h"

#include <QItemSelectionModel>
#include <algorithm>

int32_t ShownListRows::RowCount() const {
    return mModel.RowCount();
}

std::string_view ShownListRows::Text(int32_t row, int column) const {
    return mModel.Text(row, column);
}

void ShownListRows::Columns(int32_t row, std::span<std::string_view> columns) const {
    mModel.Columns(row, columns);
}

bool ShownListRows::IsSelected(int32_t row) const {
    return mSelection.isRowSelected(row - 1, QModelIndex());
}

void ShownListRows::Prefetch(int32_t row) const {
    mModel.Prefetch(row);
}

// A range over every column selects its rows whole; a row that only ranges over some of
// the columns touch is asked of the selection model, which wants every column selected.
std::vector<int32_t> ShownListRows::SelectedRows() const {
    const int32_t rows = RowCount();
    const int last = mModel.columnCount() - 1;
    std::vector<uint8_t> state(static_cast<size_t>(rows), 0); // 1 selected, 2 to be asked
    for (const QItemSelectionRange& range : mSelection.selection()) {
        if (range.parent().isValid() || range.model() != &mModel)
            continue;
        const uint8_t mark = range.left() == 0 && range.right() == last ? 1 : 2;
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

std::string ShownListRows::HeaderText(int column) const {
    return mModel.HeaderText(column);
}

bool ShownListRows::IsNoResult() const {
    return mModel.IsNoResult();
}
