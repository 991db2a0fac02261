#pragma once

#include "rules/window/TwipsRect.h"

#include <array>

// The about box measures its controls in units of its own: one horizontal unit is
// 1.064904 twips, one vertical unit 1.448818 twips. The window's own size is in twips.
inline constexpr double kAboutTwipsPerUnitX = 1.064904;
inline constexpr double kAboutTwipsPerUnitY = 1.448818;

inline constexpr double kAboutWidthTwips = 5500;
inline constexpr double kAboutHeightTwips = 5205;

// The text rows from top to bottom.
enum AboutRow { kLbl1, kLblVersion, kLbl2, kLbl3, kLbl5, kLbl6, kLbl7, kLbl8, kAboutRows };

struct AboutLayout { // in the box's units
    TwipsRect imgInfo;
    std::array<TwipsRect, kAboutRows> rows;
    std::array<TwipsRect, 3> lblDisclaimer;
    TwipsRect cmdOK;
    TwipsRect picIcon;
    double ruleX1 = 0, ruleX2 = 0, ruleY = 0;
};

// rowWidths: the width of each text row's label (auto-sized to its text); disclaimerWidths:
// the width each disclaimer's text needs, which widens its design width of 3030 twips
// where this platform's font needs more. In units.
AboutLayout ComputeAboutLayout(const std::array<double, kAboutRows>& rowWidths,
                               const std::array<double, 3>& disclaimerWidths = {});

// A rectangle in the box's units as twips.
TwipsRect AboutUnitsToTwips(const TwipsRect& units);
