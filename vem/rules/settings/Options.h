#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class SettingsTexts;

// The user's options at the end of the "Extra" menu. Each is off until the user turns it
// on, and is remembered per user beside Opstartscherm.
enum class Option {
    SearchWhileTyping, // a pause in typing in the filter box runs the filter
    IgnoreAccents,     // the filter compares letters without their accents
    HighlightMatches,  // the list shows what the filter words matched
    RememberWindow,    // the window and the last search come back at the next start
    SaveUtf8,          // the save commands write UTF-8
    SimilaritySearch,  // the filter lists what the matching engine finds, best first
    ShowConversions,   // status panel 2 shows the current education's conversions; old codes are found
};
inline constexpr size_t kAantalOpties = 7;
inline constexpr std::array<Option, kAantalOpties> kOpties = {
    Option::SearchWhileTyping, Option::IgnoreAccents,    Option::HighlightMatches, Option::RememberWindow,
    Option::SaveUtf8,          Option::SimilaritySearch, Option::ShowConversions};

struct Options {
    std::array<bool, kAantalOpties> aan{};

    bool IsOn(Option optie) const { return aan[static_cast<size_t>(optie)]; }
    void Set(Option optie, bool waarde) { aan[static_cast<size_t>(optie)] = waarde; }
};

// The menu item's name (objectName) and its per-user key.
const char* OptionName(Option optie); // "mnuZoekenTijdensTypen", ...
std::string OptionKey(Option optie);  // "Settings/ZoekenTijdensTypen", ...

// A stored value as an option: "1" and "true" (in any case) are on; anything else,
// another number, a word or nothing at all, is off.
bool IsOptionOn(std::string_view opgeslagen);

// The menu caption: the settings text when the settings file has one, else the built-in
// text. The built-in access keys collide with none of the Extra menu's.
std::string OptionCaption(Option optie, const SettingsTexts& ini);

// A settings text, or the built-in text when the key is absent (or empty).
std::string TextOrBuiltIn(const std::string& uitInstellingen, std::string_view ingebouwd);
