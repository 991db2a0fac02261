#include "rules/export/ExportContent.h"

#include <string>

namespace ExportContent {

using ExportCommands::Command;
using ExportFormats::Columns;
using ExportFormats::Format;

namespace {

Columns HeaderColumns(const IListRows& rows, std::array<std::string, 5>& storage) {
    Columns headers;
    for (int column = 1; column <= 5; ++column) {
        storage[column - 1] = rows.HeaderText(column);
        headers[column - 1] = storage[column - 1];
    }
    return headers;
}

Columns RowColumns(const IListRows& rows, int32_t row) {
    return {rows.Text(row, 1), rows.Text(row, 2), rows.Text(row, 3), rows.Text(row, 4), rows.Text(row, 5)};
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
    return command == Command::OpslaanSelectie || command == Command::OpslaanRecords;
}

bool WritesEveryRow(Command command) {
    return command == Command::OpslaanSelectie || command == Command::ToevoegenSelectie;
}

HeaderLine HeaderFor(Command command, Format format) {
    if (!CreatesFile(command))
        return HeaderLine::None;
    if (format == Format::Text)
        return HeaderLine::Text;
    return command == Command::OpslaanRecords ? HeaderLine::Csv : HeaderLine::None;
}

void Write(Command command, Format format, const IListRows& rows, const Sink& sink, size_t chunkSize) {
    const auto appendRecord =
        format == Format::Text ? ExportFormats::AppendTextRecordLine : ExportFormats::AppendCsvRecordLine;
    const bool everyRow = WritesEveryRow(command);

    std::string buffer;
    buffer.reserve(chunkSize + 1024);
    AppendHeader(buffer, HeaderFor(command, format), rows);
    const int32_t rowCount = rows.RowCount();
    for (int32_t row = 1; row <= rowCount; ++row) {
        if (!everyRow && !rows.IsSelected(row))
            continue;
        appendRecord(buffer, RowColumns(rows, row));
        if (buffer.size() >= chunkSize) {
            sink(buffer);
            buffer.clear();
        }
    }
    if (!buffer.empty())
        sink(buffer);
}

} // namespace ExportContent
