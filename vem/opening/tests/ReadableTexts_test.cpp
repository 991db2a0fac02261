#include "SampleFolder.h"
#include "opening/frmAbout.h"
#include "opening/frmOpeningsScherm.h"
#include "shell/MDIVEM.h"
#include "testsupport/Looks.h"
#include "testsupport/RecordingPlatform.h"
#include "ui/Globals.h"
#include "ui/ReadableColours.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

namespace {

// What a text looks like where it is drawn. The background is the area's most frequent
// colour, near shades taken together (a button's face is shaded); of the pixels clearly
// apart from it (the text's, with its smoothed edges), the text's colour is the one that a
// fifth of them stand out as much as or more.
struct DrawnText {
    QColor background;
    QColor text;
    int textPixels = 0;
};

QRgb Shade(QRgb colour) {
    return colour & 0xFFF0F0F0;
}

DrawnText Measure(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts, shades;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb colour = image.pixel(x, y) | 0xFF000000;
            ++counts[colour];
            ++shades[Shade(colour)];
        }
    const auto mostFrequent = [](const std::map<QRgb, int>& of) {
        return std::max_element(of.begin(), of.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    };
    const QRgb shade = mostFrequent(shades);
    std::map<QRgb, int> ofShade;
    for (auto [colour, count] : counts)
        if (Shade(colour) == shade)
            ofShade[colour] = count;
    DrawnText drawn;
    drawn.background = QColor(mostFrequent(ofShade));
    std::vector<std::pair<double, QRgb>> apart; // by contrast with the background, most first
    for (auto [colour, count] : counts)
        if (const double contrast = Contrast(QColor(colour), drawn.background); contrast >= 1.5)
            apart.insert(apart.end(), count, {contrast, colour});
    std::sort(apart.rbegin(), apart.rend());
    drawn.textPixels = static_cast<int>(apart.size());
    if (!apart.empty())
        drawn.text = QColor(apart[apart.size() / 5].second);
    return drawn;
}

// The part of a control that holds its text, in the window's pixels.
QRect TextArea(const QWidget& window, const QWidget& control) {
    QRect area = control.rect();
    QStyleOptionButton option;
    option.initFrom(&control);
    if (qobject_cast<const QCheckBox*>(&control))
        area = control.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &control);
    else if (qobject_cast<const QPushButton*>(&control))
        area = control.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &control);
    return QRect(control.mapTo(&window, area.topLeft()), area.size()).intersected(window.rect());
}

void ExpectEveryTextReads(QWidget& window, const char* look) {
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = image.devicePixelRatio();
    int checked = 0;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(control);
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        const QString text = label ? label->text() : button ? button->text() : QString();
        if (text.isEmpty() || !control->isVisible() || !control->isEnabled())
            continue;
        const QRect area = TextArea(window, *control);
        const DrawnText drawn =
            Measure(image, QRect(area.topLeft() * scale, area.size() * scale).intersected(image.rect()));
        const std::string where = std::string(look) + ", " + control->objectName().toStdString() + " \"" +
                                  text.toStdString() + "\": " + drawn.text.name().toStdString() + " on " +
                                  drawn.background.name().toStdString();
        ASSERT_GT(drawn.textPixels, 5) << where << ": no text to be seen";
        EXPECT_GE(Contrast(drawn.text, drawn.background), kReadableContrast) << where;
        ++checked;
    }
    EXPECT_GT(checked, 5) << look;
}

enum class When { BeforeTheWindows, AfterTheWindows };

struct Look {
    const char* name;
    std::optional<QPalette> palette; // none: the Fusion style's own light palette
    When when;
};

void PrintTo(const Look& look, std::ostream* os) {
    *os << look.name;
}

// Every heading, link, check box text, row and disclaimer of the opening screen and the
// about box, rendered in the Fusion style, stands out from what it is drawn on; a hovered
// link too. A palette set while the windows are open counts as well as one set before.
class ReadableTexts : public ::testing::TestWithParam<Look> {
protected:
    ReadableTexts() {
        gbAfsluiten = false;
        gbOpeningsschermTonen = false;
        gbZoekvensterViaMenu = false;
    }

    // Sets the look before build makes the windows, or after it (a switch while they are open).
    void Build(const std::function<void()>& build) {
        const bool after = GetParam().when == When::AfterTheWindows;
        if (after)
            build();
        look.emplace(GetParam().palette ? &*GetParam().palette : nullptr);
        if (!after)
            build();
    }

    SampleFolder folder;
    RecordingPlatform platform;
    MDIVEM main;
    std::optional<ScopedLook> look;
};

TEST_P(ReadableTexts, TheOpeningScreensTextsReadOnItsBackground) {
    frmOpeningsScherm* screen = nullptr;
    Build([&] {
        screen = &main.Openingsscherm();
        screen->Show();
    });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
    ExpectEveryTextReads(*screen, GetParam().name);

    auto* link = screen->findChild<QLabel*>("lblItem_5");
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(link, &move);
    ASSERT_TRUE(link->font().underline()) << "hovered";
    ExpectEveryTextReads(*screen, (std::string(GetParam().name) + ", a link hovered").c_str());
}

TEST_P(ReadableTexts, TheAboutBoxsRowsAndDisclaimersReadOnItsBackground) {
    QWidget owner;
    Build([&] { frmAbout::Show(&owner); });
    auto* box = owner.findChild<frmAbout*>("frmAbout");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    ExpectEveryTextReads(*box, GetParam().name);
    box->close();
}

INSTANTIATE_TEST_SUITE_P(Looks, ReadableTexts,
                         ::testing::Values(Look{"light", std::nullopt, When::BeforeTheWindows},
                                           Look{"dark", DarkPalette(), When::BeforeTheWindows},
                                           Look{"dark after the windows", DarkPalette(),
                                                When::AfterTheWindows}),
                         [](const auto& info) {
                             return std::string(info.param.when == When::BeforeTheWindows ? "" : "Switched") +
                                    (info.param.palette ? "Dark" : "Light");
                         });

} // namespace
