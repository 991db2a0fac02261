#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The texts of the settings file: one text property per key of the key table
// (IniKeys.def), named after the key. A value is read (ReadSetting) once per object; an
// empty value or "LEEG" (what an absent file, section or key reads as) is read again at
// every access. The reading itself is the settings file's (CReadIniFile, in io/settings/).
class SettingsTexts {
public:
    virtual ~SettingsTexts() = default;

    struct Key {
        const char* section;
        const char* key;
        const char* property;
    };

    static constexpr Key kKeys[] = {
#define VEM_INI_KEY(section, key, property) {#section, #key, #property},
#include "rules/settings/IniKeys.def"
#undef VEM_INI_KEY
    };
    static constexpr size_t kKeyCount = std::size(kKeys);

    // The keys added after the published table (OptionKeys.def). An older settings file
    // lacks them; they then read as "LEEG" like any absent key.
    static constexpr Key kOptieKeys[] = {
#define VEM_INI_KEY(section, key, property) {#section, #key, #property},
#include "rules/settings/OptionKeys.def"
#undef VEM_INI_KEY
    };
    static constexpr size_t kOptieKeyCount = std::size(kOptieKeys);

    // Row i of both tables together: the published rows, then the added ones.
    static constexpr const Key& KeyAt(size_t i) {
        return i < kKeyCount ? kKeys[i] : kOptieKeys[i - kKeyCount];
    }

    enum KeyIndex : size_t {
#define VEM_INI_KEY(section, key, property) k##property,
#include "rules/settings/IniKeys.def"
#include "rules/settings/OptionKeys.def"
#undef VEM_INI_KEY
    };

#define VEM_INI_KEY(section, key, property)                                                                  \
    std::string property() const {                                                                           \
        return Value(k##property);                                                                           \
    }
#include "rules/settings/IniKeys.def"
#include "rules/settings/OptionKeys.def"
#undef VEM_INI_KEY

    std::string INIFILEPAD() const {
        return mINIFILEPAD;
    }
    std::string InifileNaam() const {
        return "VEM.ini";
    }

    // The property of row i (0-based) of both tables (KeyAt), by the getter rule above.
    std::string Value(size_t i) const;

protected:
    SettingsTexts() = default;
    SettingsTexts(const SettingsTexts&) = default;
    SettingsTexts& operator=(const SettingsTexts&) = default;

    // The value of the key in the section, or "LEEG" when there is none.
    virtual std::string ReadSetting(const std::string& section, const std::string& key) const = 0;

private:
    mutable std::array<std::string, kKeyCount + kOptieKeyCount> mFields;
    std::string mINIFILEPAD;
};
