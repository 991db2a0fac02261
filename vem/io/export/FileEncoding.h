#pragma once

#include "rules/export/ExportEncoding.h"

#include <QString>

namespace ExportEncoding {

// What an existing file's bytes tell (a file that cannot be read tells nothing: the
// append itself then reports it).
struct FileEncoding {
    Detected herkend;
    bool leeg;
};
FileEncoding DetectFile(const QString& path);

} // namespace ExportEncoding
