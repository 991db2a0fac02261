#pragma once

#include <cstdint>
#include <string>

// The education list as the screen shows it (rows in shown order, 1-based), for the
// commands that read it: export reads columns 1 to 5, their header texts and the rows'
// selected flags.
class IListRows {
public:
    virtual ~IListRows() = default;
    virtual int32_t RowCount() const = 0;
    // Column 1 to 7 of row 1 to RowCount(), 8-bit text.
    virtual const std::string& Text(int32_t row, int column) const = 0;
    virtual bool IsSelected(int32_t row) const = 0;
    // The current header text of column 1 to 7.
    virtual std::string HeaderText(int column) const = 0;
};
