#pragma once

#include "rules/lists/ListRows.h"

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A list as the search window would show it: rows of columns 1 to 5 in shown order,
// their selected flags and the column headers. Columns 6 and 7 read empty.
class FakeListRows final : public IListRows {
public:
    struct Row {
        std::array<std::string, 5> columns;
        bool selected = false;
    };

    std::array<std::string, 5> headers{"VEM-code", "Opl.nr", "Vnr", "Opleidingsnaam", "Hoofdnaam"};
    std::vector<Row> rows;
    // The list found nothing: its one row says so.
    bool noResult = false;
    // Reading this row (1-based) fails, as a list that breaks while it is written would.
    int32_t failingRow = 0;
    // Runs once, at the first read of a row, as another program working meanwhile would.
    mutable std::function<void()> whileReading;

    int32_t RowCount() const override { return static_cast<int32_t>(rows.size()); }
    std::string_view Text(int32_t row, int column) const override {
        {
            std::lock_guard lock(*mReading); // rows are read on several threads at once
            if (whileReading)
                std::exchange(whileReading, nullptr)();
        }
        if (row == failingRow)
            throw std::runtime_error("list row " + std::to_string(row) + " cannot be read");
        return column <= 5 ? rows.at(row - 1).columns.at(column - 1) : mEmpty;
    }
    bool IsSelected(int32_t row) const override { return rows.at(row - 1).selected; }
    std::string HeaderText(int column) const override { return column <= 5 ? headers.at(column - 1) : ""; }
    bool IsNoResult() const override { return noResult; }

private:
    std::string mEmpty;
    std::shared_ptr<std::mutex> mReading = std::make_shared<std::mutex>(); // copies share it
};
