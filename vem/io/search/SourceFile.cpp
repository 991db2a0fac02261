#include "io/search/SourceFile.h"

#include "rules/common/ProgramFolder.h"
#include "io/common/RegularFile.h"
#include "rules/common/Text.h"

#include <QDir>
#include <cerrno>
#include <cstring>
#include <vemkern/VemError.h>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

[[noreturn]] void CannotOpen(const QString& path, int32_t number) {
    throw vemkern::VemError(number, "frmZoeken.BepalenTreeEnListInfo", "Failed to open file: " + FileSystemName(path));
}

} // namespace

SourceForm FormOf(std::string_view bytes) {
    const bool lf = std::memchr(bytes.data(), '\n', bytes.size()) != nullptr;
    const bool cr = lf && std::memchr(bytes.data(), '\r', bytes.size()) != nullptr;
    return {bytes.starts_with(kUtf8Mark) || IsUtf8Text(bytes), lf && !cr};
}

SourceFile::SourceFile(const QString& path)
    : mPad(path)
    , mLeesNaam(FileSystemName(path)) {
    QFile file;
    if (!OpenRegularFile(file, path))
        CannotOpen(path, ENOENT);
    const qint64 size = file.size();
    const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    QByteArray read;
    if (size > 0 && !mapped) {
        read = file.readAll();
        if (file.error() != QFileDevice::NoError)
            CannotOpen(path, EIO);
    }
    const std::string_view bytes = mapped ? std::string_view(reinterpret_cast<const char*>(mapped), size_t(size))
                                          : std::string_view(read.constData(), size_t(read.size()));
    mVorm = FormOf(bytes);
    if (!mVorm.utf8)
        return;
    Cp1252FromUtf8Result converted = Cp1252FromUtf8(bytes.starts_with(kUtf8Mark) ? bytes.substr(3) : bytes);
    mEersteVerliesRegel = converted.firstLossLine;
    mKopie = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/vem-XXXXXX.txt");
    if (!mKopie->open() ||
        mKopie->write(converted.text.data(), qint64(converted.text.size())) != qint64(converted.text.size()) ||
        !mKopie->flush())
        throw vemkern::VemError(vemkern::kErrFailedOpen, "frmZoeken.BepalenTreeEnListInfo",
                                "Cannot convert the UTF-8 file to Windows-1252 (" +
                                    FromQt(mKopie->errorString()) + "): " + FileSystemName(path));
    mLeesNaam = FileSystemName(mKopie->fileName());
}

std::string SourceFile::WithOwnName(std::string description) const {
    const std::string eigen = FileSystemName(mPad);
    if (mLeesNaam == eigen)
        return description;
    for (size_t at = description.find(mLeesNaam); at != std::string::npos;
         at = description.find(mLeesNaam, at + eigen.size()))
        description.replace(at, mLeesNaam.size(), eigen);
    return description;
}
