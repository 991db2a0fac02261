/*
 * Converts lengths and rectangles between twips, 1440 to the inch, and pixels. The DPI is asked of
 * the primary screen at each conversion, for each axis apart. Pixels are rounded, so a round trip
 * can shift a value: at 96 DPI 100 twips become 7 pixels, and those 105 twips.
 */
#include "ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {

constexpr double kTwipsPerInch = 1440.0;

double DpiX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double DpiY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

} // namespace

int TwipsToPixelsX(double twips) {
    return static_cast<int>(std::lround(twips * DpiX() / kTwipsPerInch));
}
int TwipsToPixelsY(double twips) {
    return static_cast<int>(std::lround(twips * DpiY() / kTwipsPerInch));
}
double PixelsToTwipsX(int pixels) {
    return pixels * kTwipsPerInch / DpiX();
}
double PixelsToTwipsY(int pixels) {
    return pixels * kTwipsPerInch / DpiY();
}

// Width and height are rounded by themselves, so the right edge can differ by a pixel from a
// converted right edge.
QRect TwipsToPixels(const TwipsRect& rect) {
    return {TwipsToPixelsX(rect.left), TwipsToPixelsY(rect.top), TwipsToPixelsX(rect.width),
            TwipsToPixelsY(rect.height)};
}

TwipsRect PixelsToTwips(const QRect& rect) {
    return {PixelsToTwipsX(rect.left()), PixelsToTwipsY(rect.top()), PixelsToTwipsX(rect.width()),
            PixelsToTwipsY(rect.height())};
}
