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

    enum KeyIndex : size_t {
#define VEM_INI_KEY(section, key, property) k##property,
#include "rules/settings/IniKeys.def"
#undef VEM_INI_KEY
    };

#define VEM_INI_KEY(section, key, property)                                                                  \
    std::string property() const {                                                                           \
        return Value(k##property);                                                                           \
    }
#include "rules/settings/IniKeys.def"
#undef VEM_INI_KEY

    std::string INIFILEPAD() const {
        return mINIFILEPAD;
    }
    std::string InifileNaam() const {
        return "VEM.ini";
    }

    // The property of key table row i (0-based), by the getter rule above.
    std::string Value(size_t i) const;

private:
    std::string ReadSetting() const;

    mutable std::array<std::string, kKeyCount> mFields;
    mutable std::string mSection;
    mutable std::string mKey;
    std::string mINIFILEPAD;
};
