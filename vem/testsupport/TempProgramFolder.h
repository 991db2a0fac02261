#pragma once

#include "rules/common/ProgramFolder.h"
#include "rules/common/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>
#include <string>
#include <string_view>

// A program folder of the test's own: a temporary folder that ProgramFolder() points at
// while the object lives. Paths are relative to it and may use either separator.
class TempProgramFolder {
public:
    TempProgramFolder() { SetProgramFolder(Path()); }
    ~TempProgramFolder() { SetProgramFolder({}); }
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    std::string Path() const { return FromQt(mDir.path()); }
    QString Full(std::string_view relative) const {
        return ToQt(NativePath(Path() + "/" + std::string(relative)));
    }

    // Writes bytes to the file, creating its folders.
    void Write(std::string_view relative, std::string_view bytes) const {
        const QString path = Full(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("cannot write test file " + FromQt(path));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    void Remove(std::string_view relative) const { QFile::remove(Full(relative)); }

    // Copies every file of source (for example the sample program folder) into this folder,
    // replacing files of the same name.
    void CopyFrom(const QString& source) const { CopyTree(source, mDir.path()); }

private:
    static void CopyTree(const QString& from, const QString& to) {
        QDir().mkpath(to);
        const QDir dir(from);
        for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString target = to + '/' + entry.fileName();
            if (entry.isDir())
                CopyTree(entry.filePath(), target);
            else if (!(QFile::remove(target), QFile::copy(entry.filePath(), target)))
                throw std::runtime_error("cannot copy test file to " + FromQt(target));
        }
    }

    QTemporaryDir mDir;
};
