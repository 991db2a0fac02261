#pragma once

// Lengths in the windows' rules are in twips (1/1440 inch); a rectangle of them.
struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipsRect&) const = default;
};
