#include "rules/export/ExportContent.h"

#include "rules/threads/Parallel.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ExportContent {

using ExportCommands::Command;
using ExportFormats::Columns;
using ExportFormats::Format;

namespace {

// The header texts are kept in the caller's storage, which has to last until the header line has
// been made. Columns count from 1 in the list and from 0 in the arrays.
Columns HeaderColumns(const IListRows& rows, std::array<std::string, 5>& storage) {
    Columns headers;
    for (int column = 1; column <= 5; ++column) {
        storage[column - 1] = rows.HeaderText(column);
        headers[column - 1] = storage[column - 1];
    }
    return headers;
}

Columns RowColumns(const IListRows& rows, int32_t row) {
    Columns columns;
    rows.Columns(row, columns);
    return columns;
}

void AppendHeader(std::string& out, HeaderLine header, const IListRows& rows) {
    switch (header) {
    case HeaderLine::None:
        return;
    case HeaderLine::Text: {
        std::array<std::string, 5> storage;
        ExportFormats::AppendTextHeaderLine(out, HeaderColumns(rows, storage));
        return;
    }
    case HeaderLine::Csv:
        ExportFormats::AppendCsvHeaderLine(out);
        return;
    }
}

} // namespace

bool CreatesFile(Command command) {
    return command == Command::SaveSelection || command == Command::SaveRecords;
}

bool WritesEveryRow(Command command) {
    return command == Command::SaveSelection || command == Command::AppendSelection;
}

int64_t RecordCount(Command command, const IListRows& rows) {
    return WritesEveryRow(command) ? rows.RowCount() : static_cast<int64_t>(rows.SelectedRows().size());
}

// An append gets no header, as it would land in the middle of the file. In CSV only SaveRecords
// writes one; SaveSelection starts directly with its rows.
HeaderLine HeaderFor(Command command, Format format) {
    if (!CreatesFile(command))
        return HeaderLine::None;
    if (format == Format::Text)
        return HeaderLine::Text;
    return command == Command::SaveRecords ? HeaderLine::Csv : HeaderLine::None;
}

void Write(Command command, Format format, const IListRows& rows, const Sink& sink) {
    const auto appendRecord =
        format == Format::Text ? ExportFormats::AppendTextRecordLine : ExportFormats::AppendCsvRecordLine;
    std::string header;
    AppendHeader(header, HeaderFor(command, format), rows);
    if (!header.empty())
        sink(header);

    const bool everyRow = WritesEveryRow(command);
    const std::vector<int32_t> selected = everyRow ? std::vector<int32_t>() : rows.SelectedRows();
    const size_t count = everyRow ? static_cast<size_t>(rows.RowCount()) : selected.size();
    const auto rowAt = [&](size_t i) {
        return everyRow ? static_cast<int32_t>(i + 1) : selected[i];
    };
    constexpr size_t kRowsPerPiece = 4096;
    constexpr size_t kAhead = 16; // rows of a sorted list lie anywhere in memory
    MakeInOrder((count + kRowsPerPiece - 1) / kRowsPerPiece,
                [&](size_t piece, std::string& out) {
                    const size_t first = piece * kRowsPerPiece;
                    const size_t last = std::min(count, first + kRowsPerPiece);
                    out.reserve((last - first) * 256);
                    for (size_t i = first; i < last; ++i) {
                        if (i + kAhead < last)
                            rows.Prefetch(rowAt(i + kAhead));
                        appendRecord(out, RowColumns(rows, rowAt(i)));
                    }
                },
                sink);
}

} // namespace ExportContent
