#pragma once

#include "rules/window/TwipsRect.h"

#include <array>

// The opening screen's layout, in twips, from the sizes of its controls: the window width
// follows the title's width, the height the left column's last rule.

struct TwipsSize {
    double width = 0, height = 0;
};

// A horizontal rule from x1 to x2 at height y.
struct TwipsLine {
    double x1 = 0, x2 = 0, y = 0;
    bool operator==(const TwipsLine&) const = default;
};

inline constexpr int kOpeningsItems = 18;
inline constexpr int kOpeningsKopjes = 4;

struct OpeningSizes {
    TwipsSize lblKop;
    TwipsSize lblOnderschrift;
    std::array<TwipsSize, kOpeningsKopjes> lblKopje;
    std::array<TwipsSize, kOpeningsItems> lblItem;
    TwipsSize imgAandachtspunt{105, 105};
    TwipsSize chkNietWeergeven{3615, 375};
};

struct OpeningLayout {
    TwipsRect imgOpeningsScherm;
    TwipsRect lblKop;
    TwipsRect lblOnderschrift;
    TwipsLine Line1;
    std::array<TwipsRect, kOpeningsKopjes> lblKopje;
    std::array<TwipsRect, kOpeningsItems> lblItem;
    std::array<TwipsRect, kOpeningsItems> imgAandachtspunt;
    std::array<TwipsLine, kOpeningsKopjes> Line2;
    TwipsRect chkNietWeergeven;
    double width = 0;
    double height = 0;
};

OpeningLayout ComputeOpeningLayout(const OpeningSizes& maten);
