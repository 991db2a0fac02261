#pragma once

#include "rules/paths/ProgramFolder.h"
#include "rules/text/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>
#include <string>
#include <string_view>

// A program folder of the test's own: a temporary folder (or a folder of the given name
// inside one) that ProgramFolder() points at while the object lives. Paths are relative to
// it, in Windows-1252, and may use either separator.
class TempProgramFolder {
public:
    explicit TempProgramFolder(const QString& name = {})
        : mFolder(name.isEmpty() ? mDir.path() : mDir.path() + '/' + name) {
        QDir().mkpath(mFolder);
        SetProgramFolder(mFolder);
    }
    ~TempProgramFolder() { SetProgramFolder({}); }
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    // The folder as the system names it, and in Windows-1252 (what it lacks as "?").
    const QString& Folder() const { return mFolder; }
    std::string Path() const { return FromQt(mFolder); }
    QString Full(std::string_view relative) const { return mFolder + '/' + PathFromSettings(relative); }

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
    void CopyFrom(const QString& source) const { CopyTree(source, mFolder); }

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
    QString mFolder;
};
