#pragma once

#include "rules/paths/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <stdexcept>
#include <string>

// A copy of the sample program folder in a temporary folder, made the program folder
// for the test's lifetime.
class SampleFolder {
public:
    SampleFolder() {
        const QString from = VEM_SAMPLE_DIR;
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            // Cuts the sample folder off the front: /sample/Programma/info.png leaves
            // /Programma/info.png, slash included, to go behind the temporary path.
            const QString target = mDir.path() + source.mid(from.size());
            // QFile::copy does not create missing folders.
            QDir().mkpath(QFileInfo(target).path());
            if (!QFile::copy(source, target))
                throw std::runtime_error("cannot copy " + source.toStdString());
        }
        SetProgramFolder(mDir.path());
    }
    // Runs before mDir deletes the copy, so the program folder is never left pointing at a deleted
    // one.
    ~SampleFolder() { SetProgramFolder({}); }
    SampleFolder(const SampleFolder&) = delete;
    SampleFolder& operator=(const SampleFolder&) = delete;

    std::string Path() const { return mDir.path().toStdString(); }

    // Replaces the value of the first line "key=..." of VEM.ini.
    void Set(const std::string& key, const std::string& value) const {
        QFile file(mDir.filePath("VEM.ini"));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("no VEM.ini in the sample folder");
        QString text = QString::fromLatin1(file.readAll());
        file.close();
        // The match stops before the line end, so CRLF or LF stays as it was, and the key is
        // escaped to be taken literally. A key that is absent leaves the text unchanged, without
        // an error.
        const QRegularExpression line(
            QString("(?m)^%1=[^\\r\\n]*").arg(QRegularExpression::escape(QString::fromStdString(key))));
        text.replace(line, QString::fromStdString(key + "=" + value));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("cannot write VEM.ini");
        file.write(text.toLatin1());
    }

    void Remove(const std::string& relativePath) const {
        // The result is not checked, so a misspelt path goes unnoticed here.
        QFile::remove(mDir.filePath(QString::fromStdString(relativePath)));
    }

private:
    QTemporaryDir mDir;
};
