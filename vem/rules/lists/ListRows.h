#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The education list as the screen shows it (rows in shown order, 1-based), for the
// commands that read it: export reads columns 1 to 5, their header texts and the rows'
// selected flags, and refuses a list that found nothing.
class IListRows {
public:
    virtual ~IListRows() = default;
    virtual int32_t RowCount() const = 0;
    // Column 1 to 7 of row 1 to RowCount(), 8-bit text, valid while the list is unchanged.
    // Safe to call from several threads at once while the list does not change.
    virtual std::string_view Text(int32_t row, int column) const = 0;
    // Columns 1 to columns.size() of a row at once: the texts Text gives, for readers of
    // many rows.
    virtual void Columns(int32_t row, std::span<std::string_view> columns) const {
        for (std::size_t c = 0; c < columns.size(); ++c)
            columns[c] = Text(row, static_cast<int>(c) + 1);
    }
    virtual bool IsSelected(int32_t row) const = 0;
    // A hint: the row will be read soon (readers going through many rows ask ahead).
    virtual void Prefetch(int32_t /*row*/) const {}
    // The selected rows (1-based), in shown order; the same as asking IsSelected of each.
    virtual std::vector<int32_t> SelectedRows() const {
        std::vector<int32_t> selected;
        for (int32_t row = 1; row <= RowCount(); ++row)
            if (IsSelected(row))
                selected.push_back(row);
        return selected;
    }
    // The current header text of column 1 to 7.
    virtual std::string HeaderText(int column) const = 0;
    // True when the list shows, in place of educations, the one row that says none were
    // found: a message, no record to write.
    virtual bool IsNoResult() const { return false; }
};
