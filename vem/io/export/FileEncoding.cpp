#include "io/export/FileEncoding.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <string>

namespace ExportEncoding {

FileEncoding DetectFile(const QString& path) {
    QFile file(path);
    // A device or a pipe tells nothing, and may never end.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly) || file.isSequential())
        return {Detected::Unknown, false};
    Detector herkenner;
    std::string stuk(size_t{1} << 20, '\0');
    for (qint64 rest = file.size(), n;
         rest > 0 && (n = file.read(stuk.data(), std::min<qint64>(rest, stuk.size()))) > 0; rest -= n)
        herkenner.Read(std::string_view(stuk.data(), static_cast<size_t>(n)));
    return {herkenner.Verdict(), file.size() == 0};
}

} // namespace ExportEncoding
