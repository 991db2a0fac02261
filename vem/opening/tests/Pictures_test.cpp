/*
 * Tests loading pictures and cursors from files and reading a cursor's hot spot from the raw
 * header bytes, with hand-made headers for the odd cases and the sample folder for real files.
 */
#include "SampleFolder.h"
#include "opening/Pictures.h"

#include <gtest/gtest.h>

namespace {

// A cursor or icon file's header with one image entry.
QByteArray Header(int type, int hotX, int hotY) {
    // The 22 bytes are a 6-byte directory followed by one 16-byte entry. The type and the hot spot
    // take two bytes each, low byte first; the high bytes stay zero, so the arguments must be
    // below 256.
    QByteArray bytes(22, '\0');
    bytes[2] = static_cast<char>(type);
    bytes[4] = 1;
    bytes[6] = 32;
    bytes[7] = 32;
    bytes[10] = static_cast<char>(hotX);
    bytes[12] = static_cast<char>(hotY);
    return bytes;
}

} // namespace

TEST(Pictures, TheHotSpotComesFromACursorFileOnly) {
    EXPECT_EQ(CursorHotspot(Header(2, 6, 1)), QPoint(6, 1));
    EXPECT_EQ(CursorHotspot(Header(2, 31, 17)), QPoint(31, 17));
    EXPECT_EQ(CursorHotspot(Header(1, 6, 1)), QPoint(-1, -1)) << "an icon file";
    // Twelve bytes still hold x at offset 10 but end just before y at offset 12, and half a hot
    // spot must count as none.
    EXPECT_EQ(CursorHotspot(Header(2, 6, 1).left(12)), QPoint(-1, -1)) << "cut short";
    EXPECT_EQ(CursorHotspot(QByteArray()), QPoint(-1, -1));
}

TEST(Pictures, AFileThatIsNoPictureGivesNothing) {
    SampleFolder folder;
    EXPECT_FALSE(LaadPicture(folder.Path() + "/Programma/ontbreekt.png"));
    EXPECT_FALSE(LaadPicture(folder.Path() + "/Programma/niveau.txt"));
    EXPECT_FALSE(LaadPicture(folder.Path() + "/Programma"));
    EXPECT_FALSE(LaadPicture(""));
    EXPECT_FALSE(LaadCursor(folder.Path() + "/Programma/ontbreekt.cur"));
}

TEST(Pictures, TheSampleCursorLoadsWithItsHotSpot) {
    SampleFolder folder;
    const auto cursor = LaadCursor(folder.Path() + "/Programma/hand.cur");
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor->hotSpot(), QPoint(6, 1));
    EXPECT_TRUE(LaadPicture(folder.Path() + "/Programma/bullet.png"));
}
