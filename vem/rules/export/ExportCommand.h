#pragma once

// The four save and append commands of the main window's "Opslaan ..." menu.
namespace ExportCommands {

enum class Command { SaveSelection, AppendSelection, SaveRecords, AppendRecords };

} // namespace ExportCommands
