#pragma once

#include "common/ListRows.h"

class CReadIniFile;

// The four save and append commands of the main window's "Opslaan ..." menu.
namespace ExportCommands {

enum class Command { OpslaanSelectie, ToevoegenSelectie, OpslaanRecords, ToevoegenRecords };

// Runs one command over the list as shown: the save dialog, the questions and the
// writing. A failure is reported through the error reporter (it raises).
void Run(Command command, const IListRows& rows, const CReadIniFile& ini);

} // namespace ExportCommands
