#pragma once

#include "rules/settings/SettingsTexts.h"

#include <string>

// Read-only access to "VEM.ini" in the program folder, through the settings file's
// look-up (mWinApi::ReadIniString).
class CReadIniFile final : public SettingsTexts {
private:
    std::string ReadSetting(const std::string& section, const std::string& key) const override;
};
