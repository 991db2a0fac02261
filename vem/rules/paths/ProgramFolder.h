#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

// Paths are native text from end to end: the program folder as the system gives it, the
// folder and file values of the settings file decoded from Windows-1252 and joined to it,
// handed to the library in the file system's encoding and shown as a file manager does.

// The program folder: the folder of the running executable, without a trailing
// separator. Tests point it at a folder of their own.
QString ProgramFolder();
void SetProgramFolder(const QString& folder); // empty: back to the executable's folder

// A path from settings values (Windows-1252), with Windows separators ('\') turned into
// '/', so that a settings file written for Windows works unchanged.
QString PathFromSettings(std::string_view cp1252);
// The program folder followed directly by the given settings values (folder values carry
// their own separators).
QString ProgramPath(std::string_view folderValue, std::string_view fileValue = {});

// The path in the file system's encoding, as the library opens it.
std::string FileSystemName(const QString& path);
// The path as a message shows it: as the user's file manager does.
QString ShownPath(const QString& path);
// A text in Windows-1252 that names some of the paths in the file system's encoding (as
// the library's errors do), as a message shows it: every path as ShownPath gives it.
QString TextNamingPaths(std::string_view cp1252, const std::vector<QString>& paths);
