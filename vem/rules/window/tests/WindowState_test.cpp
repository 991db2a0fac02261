#include "io/common/UserStore.h"
#include "rules/window/WindowState.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {

TEST(WindowStateTest, StoredTextsThatAreNoValuesGiveNothing) {
    EXPECT_EQ(ReadGeometry("10,20,800,600"), QRect(10, 20, 800, 600));
    EXPECT_EQ(ReadGeometry("-1200,0,800,600"), QRect(-1200, 0, 800, 600));
    for (const char* fout : {"", "10,20,800", "10,20,800,600,1", "a,b,c,d", "10,20,0,600", "10,20,800,-5",
                             "10.5,20,800,600", "10,,800,600", "1e9,0,800,600", "10,20,800,600 "})
        EXPECT_EQ(ReadGeometry(fout), std::nullopt) << fout;
    EXPECT_EQ(ReadLevels("0,3,5"), (std::vector<int>{0, 3, 5}));
    EXPECT_EQ(ReadLevels(""), std::vector<int>{});
    for (const char* fout : {"1,-2", "1.5", "x", "1,"})
        EXPECT_EQ(ReadLevels(fout), std::nullopt) << fout;
    EXPECT_EQ(ReadNumbers("1500,2250.5"), (std::vector<double>{1500, 2250.5}));
    EXPECT_EQ(ReadNumbers("nan"), std::nullopt);
    EXPECT_EQ(ReadNumbers("-1"), std::nullopt);
}

TEST(WindowStateTest, AGeometryFitsWhenItsTopBandLiesOnAScreenItIsNoLargerThan) {
    const std::vector<QRect> twee = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const std::pair<QRect, bool> gevallen[] = {
        {QRect(100, 100, 800, 600), true},   {QRect(2000, 50, 1000, 800), true}, // on the second screen
        {QRect(1800, 50, 900, 600), true},                                       // across both
        {QRect(-700, 0, 800, 600), true},    // 100 pixels of its band still on the first
        {QRect(-750, 0, 800, 600), false},   // too little left to grab
        {QRect(100, -25, 800, 600), false},  // its title band above every screen
        {QRect(4000, 100, 800, 600), false}, // where a screen used to be
        {QRect(0, 0, 2400, 1100), false},    // larger than any screen
    };
    for (const auto& [venster, past] : gevallen)
        EXPECT_EQ(FitsOnAScreen(venster, twee), past)
            << venster.x() << "," << venster.y() << " " << venster.width() << "x" << venster.height();
    EXPECT_FALSE(FitsOnAScreen(QRect(0, 0, 800, 600), {}));
}

TEST(WindowStateTest, ADividerBeyondTheWindowIsPassedOver) {
    EXPECT_EQ(UsableDivider(5000.0, 12000), 5000.0);
    EXPECT_EQ(UsableDivider(13000.0, 12000), std::nullopt);
    EXPECT_EQ(UsableDivider(std::nullopt, 12000), std::nullopt);
}

// What no screen can show is passed over whole: a width of 1e300 would collapse its column
// when taken.
TEST(WindowStateTest, StoredLengthsNoScreenCanShowArePassedOver) {
    const double scherm = 28800; // 1920 pixels at 96 dpi
    const std::vector<double> goed = {900, 1000, 400, 5000, 3000};
    const std::pair<std::vector<double>, bool> gevallen[] = {
        {goed, true},
        {{900, 1000, 400, 28800, 3000}, true}, // as wide as the screen
        {{0, 1000, 400, 5000, 3000}, true},
        {{900, 1000, 400, 1e300, 3000}, false},
        {{900, 1000, 400, 28801, 3000}, false},
        {{900, 1000, 400, 5000, -1}, false},
    };
    for (const auto& [breedtes, genomen] : gevallen)
        EXPECT_EQ(UsableColumnWidths(breedtes, scherm), genomen ? breedtes : std::vector<double>{})
            << breedtes[3];
    EXPECT_EQ(ReadNumbers("900,1000,400,1e300,3000"), (std::vector<double>{900, 1000, 400, 1e300, 3000}))
        << "read as stored, passed over when used";
    EXPECT_EQ(ReadGeometry("0,0,1e300,600"), std::nullopt);
    EXPECT_EQ(ReadGeometry("1e300,0,800,600"), std::nullopt);
    EXPECT_EQ(UsableDivider(1e300, 12000), std::nullopt);
}

TEST(WindowStateTest, StoredAndReadBack) {
    QSettings(UserStore::FilePath(), QSettings::IniFormat).clear();
    const WindowState leeg = ReadWindowState();
    EXPECT_EQ(leeg.geometrie, std::nullopt);
    EXPECT_TRUE(leeg.gemaximaliseerd);
    EXPECT_EQ(leeg.scheiding, std::nullopt);
    EXPECT_TRUE(leeg.kolombreedtes.empty() && leeg.niveaus.empty() && leeg.filter.isEmpty());

    StoreFrame(QRect(10, 20, 900, 700), false);
    StoreSearchWindow(4500, {900, 1000, 400, 5000, 3000}, {3, 4}, QString::fromUtf8("financi\xC3\xABle"));
    const WindowState stand = ReadWindowState();
    EXPECT_EQ(stand.geometrie, QRect(10, 20, 900, 700));
    EXPECT_FALSE(stand.gemaximaliseerd);
    EXPECT_EQ(stand.scheiding, 4500.0);
    EXPECT_EQ(stand.kolombreedtes, (std::vector<double>{900, 1000, 400, 5000, 3000}));
    EXPECT_EQ(stand.niveaus, (std::vector<int>{3, 4}));
    EXPECT_EQ(stand.filter, QString::fromUtf8("financi\xC3\xABle"));

    QSettings(UserStore::FilePath(), QSettings::IniFormat).setValue("Venster/Kolombreedtes", "900,1000");
    QSettings(UserStore::FilePath(), QSettings::IniFormat).setValue("Venster/Gemaximaliseerd", "ja");
    QSettings(UserStore::FilePath(), QSettings::IniFormat).setValue("Venster/Scheiding", "links");
    const WindowState fout = ReadWindowState();
    EXPECT_TRUE(fout.kolombreedtes.empty());
    EXPECT_FALSE(fout.gemaximaliseerd);
    EXPECT_EQ(fout.scheiding, std::nullopt);
    QSettings(UserStore::FilePath(), QSettings::IniFormat).clear();
}

} // namespace
