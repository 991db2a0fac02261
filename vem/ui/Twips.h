#pragma once

#include "rules/window/TwipsRect.h"

#include <QPoint>
#include <QRect>

// The one place that turns twips into pixels and back, from the screen's logical DPI (96
// when no screen).
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);

QRect TwipsToPixels(const TwipsRect& rect);
TwipsRect PixelsToTwips(const QRect& rect);
