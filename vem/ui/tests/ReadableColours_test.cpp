#include "testsupport/Looks.h"
#include "ui/ReadableColours.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive};

// Each text colour over the colour it is drawn on.
constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> kTextsOn[] = {
    {QPalette::WindowText, QPalette::Window},
    {QPalette::Text, QPalette::Base},
    {QPalette::ButtonText, QPalette::Button},
};

void ExpectTextsRead(const QPalette& palette, const char* what) {
    for (QPalette::ColorGroup group : kGroups)
        for (auto [text, on] : kTextsOn)
            EXPECT_GE(Contrast(palette.color(group, text), palette.color(group, on)), kReadableContrast)
                << what << ": role " << text << " on " << on << " in group " << group;
}

TEST(ReadableColours, ContrastAsTheGuidelinesReckonIt) {
    const struct {
        QColor a, b;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(118, 118, 118), Qt::white, 4.54},
        {QColor(0, 0, 255), Qt::white, 8.59},
        {QColor(212, 208, 200), QColor(212, 208, 200), 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Contrast(c.a, c.b), c.ratio, 0.01)
            << c.a.name().toStdString() << " " << c.b.name().toStdString();
}

// A light palette keeps every colour but the window's; a dark one gets dark texts, light
// fields and buttons, and keeps its own selection colour.
TEST(ReadableColours, ABackgroundFixedLightKeepsALightPaletteAndMakesADarkOneRead) {
    const ScopedLook fusion;
    const QPalette light = QApplication::palette();
    const QPalette onLight = PaletteOnBackground(light, kClassicFace);
    QPalette expected = light;
    expected.setColor(QPalette::Window, kClassicFace);
    EXPECT_EQ(onLight, expected);

    const QPalette dark = DarkPalette();
    const QPalette onDark = PaletteOnBackground(dark, kClassicFace);
    EXPECT_EQ(onDark.color(QPalette::Window), kClassicFace);
    ExpectTextsRead(onDark, "dark palette on the classic face");
    EXPECT_EQ(onDark.color(QPalette::Highlight), dark.color(QPalette::Highlight));
    EXPECT_GE(Contrast(onDark.color(QPalette::Disabled, QPalette::WindowText), kClassicFace), 2.5)
        << "a greyed text still shows";
}

// A fixed black text: a palette it reads on stays as it is, a dark one is drawn on the
// classic face colour with dark texts.
TEST(ReadableColours, AFixedBlackTextKeepsALightPaletteAndMovesADarkOneToLight) {
    const ScopedLook fusion;
    const QPalette light = QApplication::palette();
    EXPECT_EQ(PaletteForText(light, Qt::black), light);

    const QPalette forBlack = PaletteForText(DarkPalette(), Qt::black);
    EXPECT_EQ(forBlack.color(QPalette::Window), kClassicFace);
    ExpectTextsRead(forBlack, "dark palette under black text");
}

QPalette OnFace(const QPalette& palette) {
    return PaletteOnBackground(palette, kClassicFace);
}

// A window built under a light palette follows a later switch to a dark one, and back.
TEST(ReadableColours, AWindowFollowsTheApplicationsPaletteWhenItChanges) {
    const ScopedLook fusion;
    QWidget window;
    FollowApplicationPalette(window, OnFace);
    EXPECT_EQ(window.palette().color(QPalette::Window), kClassicFace);
    const QColor lightText = window.palette().color(QPalette::WindowText);

    const QColor lightHighlight = window.palette().color(QPalette::Highlight);

    QApplication::setPalette(DarkPalette());
    EXPECT_EQ(window.palette().color(QPalette::Window), kClassicFace);
    ExpectTextsRead(window.palette(), "after the switch to dark");
    EXPECT_EQ(window.palette().color(QPalette::Highlight), DarkPalette().color(QPalette::Highlight));

    QApplication::setPalette(QApplication::style()->standardPalette());
    EXPECT_EQ(window.palette().color(QPalette::WindowText), lightText) << "back to light";
    EXPECT_EQ(window.palette().color(QPalette::Highlight), lightHighlight) << "back to light";
}

} // namespace
