#pragma once

#include <string>
#include <string_view>

// The program folder: the folder of the running executable, without a trailing
// separator. Tests point it at a folder of their own.
std::string ProgramFolder();
void SetProgramFolder(std::string folder); // empty: back to the executable's folder

// A path built from settings values, with Windows separators ('\') turned into '/',
// so that a settings file written for Windows works unchanged.
std::string NativePath(std::string_view path);
// The program folder followed directly by the given parts (folder values carry their
// own separators), as a native path.
std::string ProgramPath(std::string_view folderValue, std::string_view fileValue = {});
