#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Read-only access to "VEM.ini" in the program folder: one text property per key of
// the key table (IniKeys.def), named after the key. A value is read from the file once
// per object; an empty value or "LEEG" (what an absent file, section or key reads as) is
// read again at every access.
class CReadIniFile {
public:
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

    // The keys added after the published table (OptieKeys.def). An older settings file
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

private:
    std::string ReadSetting() const;

    mutable std::array<std::string, kKeyCount + kOptieKeyCount> mFields;
    mutable std::string mSection;
    mutable std::string mKey;
    std::string mINIFILEPAD;
};
