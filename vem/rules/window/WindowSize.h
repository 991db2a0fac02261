#pragma once

#include <cstdint>

// The smallest outer size, in twips, of the main window and of a normal search window.
inline constexpr double kMinimumWindowWidth = 8500;
inline constexpr double kMinimumWindowHeight = 6500;

// A window's size at the end of its last full layout, in whole twips (0 x 0 before the
// first one): a resize to the same size needs no new layout.
struct PreviousSize {
    int32_t mlVorigeBreedte = 0;
    int32_t mlVorigeHoogte = 0;

    bool Matches(double width, double height) const;
    // Keeps width and height taken to the nearest whole twip.
    void Remember(double width, double height);
};
