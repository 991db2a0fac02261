#include "testsupport/TempProgramFolder.h"
#include "ui/Pictures.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A cursor or icon file's header with one image entry.
QByteArray Header(int type, int hotX, int hotY) {
    // 6 bytes of header and 16 of one entry, the least that CursorHotspot accepts. Only the low
    // byte of each number is filled in, so a hot spot must fit in one byte.
    QByteArray bytes(22, '\0');
    bytes[2] = static_cast<char>(type);
    bytes[4] = 1;
    bytes[6] = 32;
    bytes[7] = 32;
    // Offset 4 of the entry that starts at 6; y follows at offset 6, byte 12.
    bytes[10] = static_cast<char>(hotX);
    bytes[12] = static_cast<char>(hotY);
    return bytes;
}

} // namespace

TEST(Pictures, TheHotSpotComesFromACursorFileOnly) {
    EXPECT_EQ(CursorHotspot(Header(2, 6, 1)), QPoint(6, 1));
    EXPECT_EQ(CursorHotspot(Header(2, 31, 17)), QPoint(31, 17));
    EXPECT_EQ(CursorHotspot(Header(1, 6, 1)), QPoint(-1, -1)) << "an icon file";
    // Twelve bytes still hold x, in bytes 10 and 11, but end just before y.
    EXPECT_EQ(CursorHotspot(Header(2, 6, 1).left(12)), QPoint(-1, -1)) << "cut short";
    EXPECT_EQ(CursorHotspot(QByteArray()), QPoint(-1, -1));
}

// A copy of the sample program folder.
struct SampleFolder : TempProgramFolder {
    SampleFolder() { CopyFrom(VEM_SAMPLE_DIR); }
};

QString Sample(const SampleFolder& folder, const char* relative) {
    return folder.Full(relative);
}

TEST(Pictures, AFileThatIsNoPictureGivesNothing) {
    SampleFolder folder;
    EXPECT_FALSE(LoadPictureFile(Sample(folder, "Programma/ontbreekt.png")));
    // This file can be read, so it is the decoding that must refuse it; the missing file and the
    // folder give no bytes to decode.
    EXPECT_FALSE(LoadPictureFile(Sample(folder, "Programma/niveau.txt")));
    EXPECT_FALSE(LoadPictureFile(Sample(folder, "Programma")));
    EXPECT_FALSE(LoadPictureFile(""));
    EXPECT_FALSE(LoadCursor(Sample(folder, "Programma/ontbreekt.cur")));
}

// Only a regular file of at most 64 MB is read: a FIFO would block the window for good,
// /dev/zero would fill the memory, and no picture the program shows is larger.
TEST(Pictures, OnlyARegularFileOfAtMost64MBIsRead) {
    SampleFolder folder;
    const QString png = Sample(folder, "Programma/bullet.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(Sample(folder, "Programma/pijp.png")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", Sample(folder, "Programma/nul.png")));
    ASSERT_TRUE(QFile::link(Sample(folder, "Programma/pijp.png"), Sample(folder, "Programma/naarpijp.cur")));
    ASSERT_TRUE(QFile::link(png, Sample(folder, "Programma/naarbullet.png")));
    QFile large(Sample(folder, "Programma/groot.png"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    QFile source(png);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    large.write(source.readAll()); // a picture, with bytes after it to make it too large
    ASSERT_TRUE(large.resize(kMaxPictureBytes + 1));
    large.close();
    for (const char* name :
         {"Programma/pijp.png", "Programma/nul.png", "Programma/naarpijp.cur", "Programma/groot.png"}) {
        EXPECT_FALSE(LoadPictureFile(Sample(folder, name))) << name;
        EXPECT_FALSE(LoadCursor(Sample(folder, name))) << name;
    }
    EXPECT_FALSE(LoadPictureFile("/dev/zero"));
    EXPECT_TRUE(LoadPictureFile(Sample(folder, "Programma/naarbullet.png"))) << "a link to a picture";
    ASSERT_TRUE(QFile::resize(Sample(folder, "Programma/groot.png"), kMaxPictureBytes));
    EXPECT_TRUE(LoadPictureFile(Sample(folder, "Programma/groot.png"))) << "exactly 64 MB";
}

TEST(Pictures, TheSampleCursorLoadsWithItsHotSpot) {
    SampleFolder folder;
    const auto cursor = LoadCursor(Sample(folder, "Programma/hand.cur"));
    ASSERT_TRUE(cursor);
    // The shape Qt reports for a cursor made from a pixmap, not one of its standard pointers.
    EXPECT_EQ(cursor->shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor->hotSpot(), QPoint(6, 1));
    EXPECT_TRUE(LoadPictureFile(Sample(folder, "Programma/bullet.png")));
}
