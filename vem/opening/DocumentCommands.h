#pragma once

class CReadIniFile;

// The main window's commands that open the abbreviations and help documents.
// A failure is reported through the error reporter (it raises).
namespace DocumentCommands {
void Abbreviations(const CReadIniFile& ini);
void Help(const CReadIniFile& ini);
} // namespace DocumentCommands
