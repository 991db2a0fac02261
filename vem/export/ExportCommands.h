#pragma once

#include "rules/common/ListRows.h"
#include "rules/export/ExportCommand.h"

#include <string>

class CReadIniFile;

// Running the save and append commands.
namespace ExportCommands {

// Runs one command over the list as shown: the save dialog, the questions and the
// writing. A failure is reported through the error reporter (it raises).
void Run(Command command, const IListRows& rows, const CReadIniFile& ini);

// The settings texts a command uses.
struct Texts {
    std::string saveFileName;    // MDISaveFileName: the name the dialog proposes
    std::string annuleerOpslaan; // AnnuleerOpslaan: shown when the dialog is cancelled
};
void Run(Command command, const IListRows& rows, const Texts& texts);

// The question asked before an existing file is overwritten.
std::string OverwriteQuestion(const std::string& path);
// The message for a file name that is neither .txt nor .csv.
std::string UnknownExtensionMessage(const std::string& path);

} // namespace ExportCommands
