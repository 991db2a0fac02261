#pragma once

#include <QByteArray>
#include <QCursor>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <optional>

// Pictures, icons and cursors named by the settings file. A file that is missing, holds
// no picture, is no regular file (a FIFO, a device, a link to one) or is larger than any
// picture the program shows (kMaxPictureBytes) gives nothing: the control keeps the
// picture, icon or pointer it has.
inline constexpr int64_t kMaxPictureBytes = int64_t{64} << 20;
std::optional<QPixmap> LoadPictureFile(const QString& path);
std::optional<QCursor> LoadCursor(const QString& path);

// The hot spot stored in a cursor file's first image entry; (-1, -1), the middle of the
// picture, when the bytes are not a cursor file.
QPoint CursorHotspot(const QByteArray& fileBytes);
