#pragma once

#include <QColor>
#include <QPalette>

// The contrast at which a text reads on its background, as accessibility guidelines set it.
constexpr double kReadableContrast = 4.5;

// The relative luminance of a colour (0 for black to 1 for white).
double Luminance(const QColor& c);
// The contrast ratio of two colours (1 to 21), as accessibility guidelines reckon it.
double Contrast(const QColor& a, const QColor& b);

// The classic desktop's face colour, the background of windows drawn in fixed light colours.
inline const QColor kClassicFace{212, 208, 200};

// `palette` with `background` as its window colour. When the palette's own window text
// does not read on that background (a dark palette), its texts, fields and buttons are
// taken from a palette built on the background (dark text, white fields), so that every
// text drawn on it keeps its contrast; a palette whose texts read is left as it is.
QPalette PaletteOnBackground(QPalette palette, const QColor& background);

// `palette` when `text` reads on its window colour; otherwise the same on the classic face
// colour, so that a text fixed in `text` reads there.
QPalette PaletteForText(const QPalette& palette, const QColor& text);

class QWidget;

// Gives `window` the palette that `colours` makes of the application's palette, now and
// again whenever the application's palette changes (a switch to a dark palette).
void FollowApplicationPalette(QWidget& window, QPalette (*colours)(const QPalette&));
