/*
 * Measures the contrast between colours and repairs palettes whose window text would not read on a
 * given background. PaletteForText and PaletteOnBackground make the choice from Contrast; a
 * follower object applies such a function to a window at once and again after each change of the
 * application's palette.
 */
#include "ui/ReadableColours.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The roles a window draws its texts, fields and buttons with; the selection colours and
// links keep the palette's own.
constexpr QPalette::ColorRole kDrawnRoles[] = {
    QPalette::WindowText, QPalette::Text,          QPalette::ButtonText, QPalette::Button,
    QPalette::Base,       QPalette::AlternateBase, QPalette::Light,      QPalette::Midlight,
    QPalette::Mid,        QPalette::Dark,          QPalette::Shadow,     QPalette::PlaceholderText,
};

class PaletteFollower final : public QObject {
public:
    PaletteFollower(QWidget& window, QPalette (*colours)(const QPalette&))
        : QObject(&window)
        , mWindow(window)
        , mColours(colours) {
        Apply();
        qApp->installEventFilter(this);
    }

protected:
    // The application object is told of every new palette.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            Apply();
        return false;
    }

private:
    // Starts from the application's palette, not the window's own, which already holds the
    // previous result; otherwise a return to light could not bring the first colours back.
    void Apply() { mWindow.setPalette(mColours(QApplication::palette(&mWindow))); }

    QWidget& mWindow;
    QPalette (*mColours)(const QPalette&);
};

} // namespace

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The 0.05 keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21. Taking max
    // and min makes the order of the colours irrelevant.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette PaletteOnBackground(QPalette palette, const QColor& background) {
    palette.setColor(QPalette::Window, background);
    // The active window text alone decides for all groups and roles.
    if (Contrast(palette.color(QPalette::Active, QPalette::WindowText), background) >= kReadableContrast)
        return palette;
    const QPalette light(background);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : kDrawnRoles)
            palette.setColor(group, role, light.color(group, role));
    return palette;
}

QPalette PaletteForText(const QPalette& palette, const QColor& text) {
    if (Contrast(text, palette.color(QPalette::Active, QPalette::Window)) >= kReadableContrast)
        return palette;
    return PaletteOnBackground(palette, kClassicFace);
}

void FollowApplicationPalette(QWidget& window, QPalette (*colours)(const QPalette&)) {
    // The window is the follower's parent and deletes it, which also ends the event filter.
    new PaletteFollower(window, colours);
}
