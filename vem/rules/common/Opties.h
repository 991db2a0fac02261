#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class CReadIniFile;

// The user's options at the end of the "Extra" menu. Each is off until the user turns it
// on, and is remembered per user beside Opstartscherm.
enum class Optie {
    ZoekenTijdensTypen,     // a pause in typing in the filter box runs the filter
    AccentenNegeren,        // the filter compares letters without their accents
    OvereenkomstenMarkeren, // the list shows what the filter words matched
    VensterOnthouden,       // the window and the last search come back at the next start
    OpslaanUtf8,            // the save commands write UTF-8
};
inline constexpr size_t kAantalOpties = 5;
inline constexpr std::array<Optie, kAantalOpties> kOpties = {
    Optie::ZoekenTijdensTypen, Optie::AccentenNegeren, Optie::OvereenkomstenMarkeren,
    Optie::VensterOnthouden, Optie::OpslaanUtf8};

struct Opties {
    std::array<bool, kAantalOpties> aan{};

    bool Aan(Optie optie) const { return aan[static_cast<size_t>(optie)]; }
    void Zet(Optie optie, bool waarde) { aan[static_cast<size_t>(optie)] = waarde; }
};

// The menu item's name (objectName) and its per-user key.
const char* OptieNaam(Optie optie);    // "mnuZoekenTijdensTypen", ...
std::string OptieSleutel(Optie optie); // "Settings/ZoekenTijdensTypen", ...

// A stored value as an option: "1" and "true" (in any case) are on; anything else,
// another number, a word or nothing at all, is off.
bool IsOptieAan(std::string_view opgeslagen);

// The options as stored for this user, and storing one of them.
Opties LeesOpties();
void BewaarOptie(Optie optie, bool aan);

// The menu caption: the settings text when the settings file has one, else the built-in
// text. The built-in access keys collide with none of the Extra menu's.
std::string OptieBijschrift(Optie optie, const CReadIniFile& ini);
std::string IngebouwdBijschrift(Optie optie);

// A settings text, or the built-in text when the key is absent (or empty).
std::string TekstOfIngebouwd(const std::string& uitInstellingen, std::string_view ingebouwd);
