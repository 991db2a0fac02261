#include "rules/window/WindowSize.h"

#include <cmath>

bool PreviousSize::Matches(double width, double height) const {
    return width == mlVorigeBreedte && height == mlVorigeHoogte;
}

void PreviousSize::Remember(double width, double height) {
    mlVorigeBreedte = static_cast<int32_t>(std::lround(width));
    mlVorigeHoogte = static_cast<int32_t>(std::lround(height));
}
