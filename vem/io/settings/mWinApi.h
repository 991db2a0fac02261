#pragma once

#include <string>

// The INI look-up of the settings file, following the rules of the Windows profile-string
// functions (case-insensitive sections and keys, blanks around names not counting, first
// wins, quotes stripped, at most 1499 characters of a value). Path: folder + separator +
// fileName, or fileName alone when folder is empty, both in the file system's encoding
// (QFile::encodeName). Only a regular file is read; anything else reads as missing. A file
// in UTF-8 or UTF-16 LE (with its byte-order mark) is read as such and its values handed
// on in Windows-1252. A missing file, section or key gives defaultText; no error is ever
// raised.
namespace mWinApi {
std::string ReadIniString(const std::string& folder, const std::string& fileName, const std::string& section,
                          const std::string& key, const std::string& defaultText);
}
