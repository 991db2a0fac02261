#include "rules/paths/ProgramFolder.h"
#include "rules/text/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
QString gProgramFolder;
}

QString ProgramFolder() {
    if (!gProgramFolder.isEmpty())
        return gProgramFolder;
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder) {
    gProgramFolder = folder;
}

QString PathFromSettings(std::string_view cp1252) {
    return ToQt(cp1252).replace('\\', '/');
}

QString ProgramPath(std::string_view folderValue, std::string_view fileValue) {
    return ProgramFolder() + PathFromSettings(folderValue) + PathFromSettings(fileValue);
}

std::string FileSystemName(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString ShownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString TextNamingPaths(std::string_view cp1252, const std::vector<QString>& paths) {
    std::vector<std::pair<std::string, QString>> names; // (as written in the text, as shown)
    for (const QString& path : paths)
        if (!path.isEmpty())
            names.emplace_back(FileSystemName(path), ShownPath(path));
    QString shown;
    size_t pos = 0;
    while (pos < cp1252.size()) {
        // The path named first, the longest where several start there.
        size_t at = std::string_view::npos;
        const std::pair<std::string, QString>* named = nullptr;
        for (const auto& name : names) {
            const size_t found = cp1252.find(name.first, pos);
            if (found < at ||
                (found == at && found != std::string_view::npos && name.first.size() > named->first.size()))
                at = found, named = &name;
        }
        shown += ToQt(cp1252.substr(pos, at == std::string_view::npos ? at : at - pos));
        if (!named)
            break;
        shown += named->second;
        pos = at + named->first.size();
    }
    return shown;
}
