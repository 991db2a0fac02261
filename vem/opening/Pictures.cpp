#include "opening/Pictures.h"

#include "rules/common/Text.h"

#include <QFile>

namespace {

int LittleEndian16(const QByteArray& bytes, int at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

} // namespace

std::optional<QPixmap> LaadPicture(const std::string& path) {
    QPixmap picture;
    if (path.empty() || !picture.load(ToQt(path)))
        return std::nullopt;
    return picture;
}

QPoint CursorHotspot(const QByteArray& fileBytes) {
    // Header: reserved 0, type 2 (cursor), image count; then per image 16 bytes, with
    // the hot spot's x and y at offsets 4 and 6 of the entry.
    constexpr int kFirstEntry = 6;
    if (fileBytes.size() < kFirstEntry + 16 || LittleEndian16(fileBytes, 0) != 0 ||
        LittleEndian16(fileBytes, 2) != 2 || LittleEndian16(fileBytes, 4) < 1)
        return {-1, -1};
    return {LittleEndian16(fileBytes, kFirstEntry + 4), LittleEndian16(fileBytes, kFirstEntry + 6)};
}

std::optional<QCursor> LaadCursor(const std::string& path) {
    std::optional<QPixmap> picture = LaadPicture(path);
    if (!picture)
        return std::nullopt;
    QFile file(ToQt(path));
    QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(22) : QByteArray();
    QPoint hotspot = CursorHotspot(header);
    return QCursor(*picture, hotspot.x(), hotspot.y());
}
