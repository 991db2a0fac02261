#include "rules/coding/CodingWindowFit.h"

#include <gtest/gtest.h>

namespace {

using Coding::ColumnSpace;

// Three columns: a long text that grows (0), a short one (1), a second long text that grows
// and gives way first (2).
const std::vector<ColumnSpace> kKolommen = {{200, 80, true}, {50, 50, false}, {150, 60, true}};
const std::vector<size_t> kWijken = {2, 0};

TEST(CodingWindowFit, LongTextsGiveWayInTurnAndShortOnesKeepTheirWidth) {
    const std::pair<int, std::vector<int>> gevallen[] = {
        {400, {200, 50, 150}}, // as they are
        {411, {205, 50, 156}}, // the room shared by the growing ones
        {350, {200, 50, 100}}, // the last text gives way first
        {310, {200, 50, 60}},  // down to its minimum
        {250, {140, 50, 60}},  // then the first
        {100, {80, 50, 60}},   // both at their minimum: the table scrolls
    };
    for (const auto& [beschikbaar, verwacht] : gevallen)
        EXPECT_EQ(Coding::FittedWidths(kKolommen, kWijken, beschikbaar), verwacht) << beschikbaar;
}

// The place the user left the window in when it fits a screen; else sized to the screen it
// opens on (a 1600 x 1000 screen at scale 2 is 800 x 500 here) and centred on it.
TEST(CodingWindowFit, TheWindowOpensWhereItWasLeftOrSizedToItsScreen) {
    const QRect breed(0, 0, 1920, 1080), klein(1920, 0, 800, 500);
    const std::vector<QRect> schermen = {breed, klein};
    const std::tuple<std::optional<QRect>, QRect, QRect> gevallen[] = {
        {std::nullopt, breed, QRect(310, 140, 1300, 800)},
        {std::nullopt, klein, QRect(1960, 25, 720, 450)},
        {QRect(100, 100, 900, 600), klein, QRect(100, 100, 900, 600)},  // left on the wide screen
        {QRect(5000, 100, 900, 600), klein, QRect(1960, 25, 720, 450)}, // off every screen
        {QRect(1920, 0, 2600, 1240), klein, QRect(1960, 25, 720, 450)}, // larger than its screen
    };
    for (const auto& [opgeslagen, scherm, verwacht] : gevallen)
        EXPECT_EQ(Coding::CodingWindowPlace(opgeslagen, scherm, schermen), verwacht)
            << (opgeslagen ? opgeslagen->x() : -1);
}

} // namespace
