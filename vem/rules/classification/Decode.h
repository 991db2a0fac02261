#pragma once

// Decoding an education's VEM code into the six texts of the current-record panel,
// through the code book.

#include <vemkern/RecordLists.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Decode {

// Panel fields by index: 0 niveau, 1 subniveau, 2 sector, 3 subsector, 4 rubrieksgroep,
// 5 rubriek.
using PanelTexts = std::array<std::string, 6>;

// The code-book list of each panel field, and the label the panel shows beside it.
inline constexpr std::array<const char*, 6> kPanelLists = {"niveau",    "subniveau",     "sector",
                                                           "subsector", "rubrieksgroep", "rubriek"};
inline constexpr std::array<const char*, 6> kPanelLabels = {
    "Niveau:", "Subniveau:", "Sector:", "Subsector:", "Rubrieksgroep:", "Rubriek:"};

// One decoded part of a VEM code: the part's code and its code-book description; both
// empty when the code book does not know it.
struct Part {
    std::string code;
    std::string omschrijving;
    bool bekend = false; // the code book knows the part
    bool operator==(const Part&) const = default;
};
using Parts = std::array<Part, 6>;

// The sector of a subsector code: the code as a whole number, rounded down to a multiple of
// 5, in decimal with a leading "0" when it has one digit ("12" gives "10", "07" "05", "04"
// "00"). Surrounding spaces are allowed; nothing when the code is not a whole number of
// digits.
std::optional<std::string> BepaalSectorCode(std::string_view sSubsectorCode);

// A VEM code has exactly six characters: a text of any other length is no education's code,
// whatever pieces of it the code book knows.
inline constexpr size_t kCodeLength = 6;
inline bool HasCodeLength(std::string_view sCode) {
    return sCode.size() == kCodeLength;
}

// The panel texts of VEM code sCode (positions 1-based: 1 niveau, 2 subniveau, 3-4 subsector
// and through BepaalSectorCode its sector, 3-5 rubrieksgroep, 3-6 rubriek), each the code
// book's text (code, one space, description) in the lists "niveau", "subniveau", "sector",
// "subsector", "rubrieksgroep" and "rubriek". A sub-level whose code-book text begins with
// the digit 0 shows its description only. Decoding never fails: a code the code book does
// not know (a missing position included), or a subsector that is not a number, gives an
// empty field. A text that is not a VEM code is looked up the same way and its fields come
// out empty unless a piece of it happens to be a code; the list's no-result item is not a
// record, so the window empties the panel for it without decoding.
PanelTexts PanelTextsOf(const std::string& sCode, const vemkern::CCodering& oCodering);
// The same six parts, each as its code and its description.
Parts PartsOf(const std::string& sCode, const vemkern::CCodering& oCodering);

} // namespace Decode
