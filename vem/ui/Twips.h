#pragma once

#include <QPoint>
#include <QRect>

// Lengths in the windows' rules are in twips (1/1440 inch). This is the one place that
// turns them into pixels and back, from the screen's logical DPI (96 when no screen).
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);

struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipsRect&) const = default;
};
QRect TwipsToPixels(const TwipsRect& rect);
TwipsRect PixelsToTwips(const QRect& rect);
