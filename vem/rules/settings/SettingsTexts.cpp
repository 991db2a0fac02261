/*
 * Caches a row's text and leaves the reading to the derived class.
 */
#include "rules/settings/SettingsTexts.h"

std::string SettingsTexts::Value(size_t i) const {
    std::string& field = mFields[i];
    if (field.empty() || field == "LEEG")
        field = ReadSetting(KeyAt(i).section, KeyAt(i).key);
    return field;
}
