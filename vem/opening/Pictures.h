#pragma once

#include <QByteArray>
#include <QCursor>
#include <QPixmap>
#include <QPoint>
#include <optional>
#include <string>

// Pictures, icons and cursors named by the settings file. A file that is missing or
// holds no picture gives nothing: the control keeps the picture, icon or pointer it has.
std::optional<QPixmap> LaadPicture(const std::string& path);
std::optional<QCursor> LaadCursor(const std::string& path);

// The hot spot stored in a cursor file's first image entry; (-1, -1), the middle of the
// picture, when the bytes are not a cursor file.
QPoint CursorHotspot(const QByteArray& fileBytes);
