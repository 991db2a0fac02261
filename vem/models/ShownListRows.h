#pragma once

#include "rules/lists/ListRows.h"

class EducationsModel;
class QItemSelectionModel;

// The list as its view shows it, for the commands that read it (save, append, copy): the
// model's rows and columns, and the view's selection as the rows' selected flags.
class ShownListRows final : public IListRows {
public:
    ShownListRows(const EducationsModel& model, const QItemSelectionModel& selection)
        : mModel(model)
        , mSelection(selection) {}

    int32_t RowCount() const override;
    std::string_view Text(int32_t row, int column) const override;
    void Columns(int32_t row, std::span<std::string_view> columns) const override;
    bool IsSelected(int32_t row) const override;
    void Prefetch(int32_t row) const override;
    std::vector<int32_t> SelectedRows() const override;
    std::string HeaderText(int column) const override;
    bool IsNoResult() const override;

private:
    const EducationsModel& mModel;
    const QItemSelectionModel& mSelection;
};
