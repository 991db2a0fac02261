#pragma once

#include "rules/export/ExportCommand.h"
#include "rules/export/ExportFormats.h"
#include "rules/lists/ListRows.h"

#include <cstdint>
#include <functional>
#include <string_view>

// What each save or append command writes: its header line and its rows, for a format.
namespace ExportContent {

enum class HeaderLine { None, Text, Csv };

// The create commands make or overwrite a file; the others append to an existing one.
bool CreatesFile(ExportCommands::Command command);
// The whole-list commands write every row; the others only the selected rows.
bool WritesEveryRow(ExportCommands::Command command);
HeaderLine HeaderFor(ExportCommands::Command command, ExportFormats::Format format);
// The record lines the command writes for the list as shown.
int64_t RecordCount(ExportCommands::Command command, const IListRows& rows);

// Receives the file's bytes in order, in chunks.
using Sink = std::function<void(std::string_view bytes)>;

// Writes the command's lines for the list as shown (rows in shown order) to sink, in
// pieces of some thousand rows, which are formatted on several threads (so the rows'
// texts must not change meanwhile) and reach the sink in order on the calling thread.
void Write(ExportCommands::Command command, ExportFormats::Format format, const IListRows& rows,
           const Sink& sink);

} // namespace ExportContent
