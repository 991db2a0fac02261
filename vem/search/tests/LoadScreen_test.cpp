#include "search/LoadScreen.h"

#include "rules/paths/ProgramFolder.h"

#include <QSplashScreen>
#include <gtest/gtest.h>

namespace {

const QString kPad = QStringLiteral("/data/Programma/opleidingen.txt");

TEST(LoadScreenTest, AppearsOnlyWhenTheLoadTakesLonger) {
    LoadScreen kort(60000);
    kort.Progress(kPad, 8192);
    EXPECT_EQ(kort.Window(), nullptr) << "a load shorter than the wait shows nothing";

    LoadScreen lang(0);
    lang.Progress(kPad, 8192);
    ASSERT_NE(lang.Window(), nullptr);
    EXPECT_TRUE(lang.Window()->isVisible());
    EXPECT_EQ(lang.Window()->message(), "Inlezen van " + ShownPath(kPad) + "\n8.192 opleidingen gelezen");
    // A later report replaces the message, with a dot before each three digits: 1234567 becomes
    // 1.234.567.
    lang.Progress(kPad, 1234567);
    EXPECT_EQ(lang.Window()->message(), "Inlezen van " + ShownPath(kPad) + "\n1.234.567 opleidingen gelezen");
}

TEST(LoadScreenTest, ComesAtOnceForALargeEducationFile) {
    EXPECT_EQ(LoadScreen::WaitMs(0), 500);
    // The limit itself counts as large: 32 << 20 is 33,554,432, so 33,554,431 still waits 500 and
    // 33,554,432 waits 0.
    EXPECT_EQ(LoadScreen::WaitMs((int64_t{32} << 20) - 1), 500) << "about 150,000 educations";
    EXPECT_EQ(LoadScreen::WaitMs(int64_t{32} << 20), 0);
    EXPECT_EQ(LoadScreen::WaitMs(int64_t{600} << 20), 0);
}

} // namespace
