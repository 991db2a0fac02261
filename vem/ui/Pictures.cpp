/*
 * Reads picture files and makes pixmaps and cursors of them. Both loaders share one size-limited
 * read and decode from memory, and the cursor loader takes the hot spot from those same bytes, so
 * the file is opened once. A failed read or decode comes out as an empty optional.
 */
#include "ui/Pictures.h"

#include "io/common/RegularFile.h"

namespace {

// Without the unsigned casts a byte of 0x80 or more could sign-extend: 0x2C, 0x01 must give 0x2C |
// 0x100 = 300. The caller makes sure that at + 1 is inside the array.
int LittleEndian16(const QByteArray& bytes, int at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

std::optional<QByteArray> PictureBytes(const QString& path) {
    std::optional<RegularFileContent> content = ReadRegularFile(path, kMaxPictureBytes);
    if (!content)
        return std::nullopt;
    return std::move(content->bytes);
}

std::optional<QPixmap> PictureOf(const QByteArray& bytes) {
    QPixmap picture;
    if (!picture.loadFromData(bytes))
        return std::nullopt;
    return picture;
}

} // namespace

std::optional<QPixmap> LoadPictureFile(const QString& path) {
    const std::optional<QByteArray> bytes = PictureBytes(path);
    return bytes ? PictureOf(*bytes) : std::nullopt;
}

QPoint CursorHotspot(const QByteArray& fileBytes) {
    // Header: reserved 0, type 2 (cursor), image count; then per image 16 bytes, with
    // the hot spot's x and y at offsets 4 and 6 of the entry.
    constexpr int kFirstEntry = 6;
    // The size test stands first, since the reads after it need the bytes to be there.
    if (fileBytes.size() < kFirstEntry + 16 || LittleEndian16(fileBytes, 0) != 0 ||
        LittleEndian16(fileBytes, 2) != 2 || LittleEndian16(fileBytes, 4) < 1)
        return {-1, -1};
    return {LittleEndian16(fileBytes, kFirstEntry + 4), LittleEndian16(fileBytes, kFirstEntry + 6)};
}

std::optional<QCursor> LoadCursor(const QString& path) {
    const std::optional<QByteArray> bytes = PictureBytes(path);
    const std::optional<QPixmap> picture = bytes ? PictureOf(*bytes) : std::nullopt;
    if (!picture)
        return std::nullopt;
    const QPoint hotspot = CursorHotspot(*bytes);
    return QCursor(*picture, hotspot.x(), hotspot.y());
}
