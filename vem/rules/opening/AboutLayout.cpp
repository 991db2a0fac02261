/*
 * Computes where the about box's controls stand, in the box's own units. Text rows are stacked
 * from measured widths and fixed gaps, while places designed in twips are divided by the
 * horizontal or vertical scale first. AboutUnitsToTwips does the reverse for a finished rectangle.
 */
#include "rules/opening/AboutLayout.h"

#include <algorithm>

namespace {

double UnitsX(double twips) {
    return twips / kAboutTwipsPerUnitX;
}

double UnitsY(double twips) {
    return twips / kAboutTwipsPerUnitY;
}

// The gap above each text row (the first row's top is fixed).
constexpr std::array<double, kAboutRows> kGapAbove = {0, 50, 75, 50, 100, 50, 50, 50};

} // namespace

AboutLayout ComputeAboutLayout(const std::array<double, kAboutRows>& rowWidths,
                               const std::array<double, 3>& disclaimerWidths) {
    AboutLayout l;
    l.imgInfo = {250, 250, 1000, 1150};
    const double textLeft = l.imgInfo.left + l.imgInfo.width + 200;
    const double rowHeight = 150;
    double top = 200;
    for (int row = 0; row < kAboutRows; ++row) {
        // The gap is added before the row is placed: row 1 stands at 200 + 150 + 50 = 400, row 2
        // at 400 + 150 + 75 = 625.
        if (row > 0)
            top += rowHeight + kGapAbove[row];
        l.rows[row] = {textLeft, top, rowWidths[row], rowHeight};
    }
    // The disclaimers, the button and the rule keep their design places (twips).
    const double disclaimerTops[] = {4200, 4440, 4680};
    for (int i = 0; i < 3; ++i)
        l.lblDisclaimer[i] = {l.imgInfo.left, UnitsY(disclaimerTops[i]),
                              std::max(UnitsX(3030), disclaimerWidths[i]), rowHeight};
    // The button follows the first disclaimer's final width: at 3500 units wide it starts at 250 +
    // 3500 + 200 = 3950.
    const TwipsRect& first = l.lblDisclaimer[0];
    l.cmdOK = {first.left + first.width + 200, UnitsY(4305), UnitsX(1260), UnitsY(345)};
    l.picIcon = {UnitsX(240), UnitsY(2520), UnitsX(480), UnitsY(480)};
    l.ruleX1 = UnitsX(105);
    l.ruleX2 = UnitsX(5654);
    l.ruleY = UnitsY(3960);
    return l;
}

TwipsRect AboutUnitsToTwips(const TwipsRect& units) {
    return {units.left * kAboutTwipsPerUnitX, units.top * kAboutTwipsPerUnitY,
            units.width * kAboutTwipsPerUnitX, units.height * kAboutTwipsPerUnitY};
}
