/*
 * Puts export bytes on disk, either as a complete new file or at the end of an existing one. Both
 * functions open the file, hand the producer a sink that writes to it, and then finish the file,
 * since an error may show up only there. Any failure is thrown as a VemError.
 */
#include "rules/export/ExportFile.h"

#include "rules/common/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <vemkern/VemError.h>

namespace ExportFile {

namespace {

[[noreturn]] void Fail(int32_t number, const char* where, const std::string& what, const std::string& path,
                       const QFileDevice& file) {
    throw vemkern::VemError(number, where, what + ": " + path + " (" + FromQt(file.errorString()) + ")");
}

// Chunks go straight to the (unbuffered) file; one not taken in full is a failure.
ExportContent::Sink SinkInto(QFileDevice& file, const char* where, const std::string& path) {
    // Holds references to the file and path, so the sink must not be kept after the producer
    // returns.
    return [&file, where, &path](std::string_view bytes) {
        if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
            Fail(kErrPathFileAccess, where, "Cannot write", path, file);
    };
}

} // namespace

bool Exists(const std::string& path) {
    return QFileInfo::exists(ToQt(path));
}

void CreateOrOverwrite(const std::string& path, const Producer& produce) {
    constexpr const char* where = "ExportFile.CreateOrOverwrite";
    QSaveFile file(ToQt(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Fail(kErrPathFileAccess, where, "Cannot create", path, file);
    // If the producer throws, commit is not reached and QSaveFile discards its temporary file.
    produce(SinkInto(file, where, path));
    if (!file.commit())
        Fail(kErrPathFileAccess, where, "Cannot complete", path, file);
}

void AppendToExisting(const std::string& path, const Producer& produce) {
    constexpr const char* where = "ExportFile.AppendToExisting";
    QFile file(ToQt(path));
    // ExistingOnly keeps the open from creating a missing file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly |
                   QIODevice::Unbuffered)) {
        // Asked only after the open has failed, to tell a missing file (53) from one that cannot
        // be opened (75).
        if (!file.exists())
            Fail(kErrFileNotFound, where, "File not found", path, file);
        Fail(kErrPathFileAccess, where, "Cannot open for appending", path, file);
    }
    produce(SinkInto(file, where, path));
    // Closed explicitly, because the destructor would close it without reporting an error.
    file.close();
    if (file.error() != QFileDevice::NoError)
        Fail(kErrPathFileAccess, where, "Cannot close", path, file);
}

} // namespace ExportFile
