#pragma once

#include "rules/startup/StartupCheck.h"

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

} // namespace StartupCheck
