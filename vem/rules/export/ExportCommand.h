#pragma once

// The four save and append commands of the main window's "Opslaan ..." menu.
namespace ExportCommands {

enum class Command { OpslaanSelectie, ToevoegenSelectie, OpslaanRecords, ToevoegenRecords };

} // namespace ExportCommands
