#pragma once

#include "rules/startup/StartupCheck.h"

#include <optional>
#include <string>

class CFiles;
class SettingsTexts;

namespace MFormMainActies {

// True when a regular file exists at the program folder followed directly by
// relativePath (settings folder values carry their own separators): a folder, a FIFO, a
// device or a link to one counts as missing.
bool BestandAanwezig(const std::string& relativePath);

} // namespace MFormMainActies

namespace StartupCheck {

// Tests every added file for existence under the program folder; marks the missing ones
// absent in files.
MissingFiles CheckRequiredFiles(CFiles& files, const SettingsTexts& ini);

// A message naming the settings file when it is missing or names no folder for the data
// files (an empty, damaged or foreign file): every text and path would read "LEEG" then,
// and the data message would name no real file. It says what is wrong where that is
// plain: a folder, a file that cannot be read (and the system's reason), an empty file.
// Nothing when the settings are usable.
std::optional<Message> UnusableSettingsMessage(const SettingsTexts& ini);

} // namespace StartupCheck
