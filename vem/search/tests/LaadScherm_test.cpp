/*
 * Feeds progress reports straight to the load screen, without a real load, and checks when its
 * window appears and what it says.
 */
#include "search/LaadScherm.h"

#include "rules/common/ProgramFolder.h"

#include <QSplashScreen>
#include <gtest/gtest.h>

namespace {

const QString kPad = QStringLiteral("/data/Programma/opleidingen.txt");

TEST(LaadSchermTest, AppearsOnlyWhenTheLoadTakesLonger) {
    LaadScherm kort(60000);
    kort.Voortgang(kPad, 8192);
    EXPECT_EQ(kort.Venster(), nullptr) << "a load shorter than the wait shows nothing";

    // With a wait of 0 the first report already brings up the window, so the test needs no sleep.
    LaadScherm lang(0);
    lang.Voortgang(kPad, 8192);
    ASSERT_NE(lang.Venster(), nullptr);
    EXPECT_TRUE(lang.Venster()->isVisible());
    EXPECT_EQ(lang.Venster()->message(), "Inlezen van " + ShownPath(kPad) + "\n8.192 opleidingen gelezen");
    lang.Voortgang(kPad, 1234567);
    EXPECT_EQ(lang.Venster()->message(), "Inlezen van " + ShownPath(kPad) + "\n1.234.567 opleidingen gelezen");
}

} // namespace
