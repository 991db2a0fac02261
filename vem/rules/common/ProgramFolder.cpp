#include "rules/common/ProgramFolder.h"
#include "rules/common/Text.h"

#include <QCoreApplication>

namespace {
std::string gProgramFolder;
}

std::string ProgramFolder() {
    if (!gProgramFolder.empty())
        return gProgramFolder;
    return FromQt(QCoreApplication::applicationDirPath());
}

void SetProgramFolder(std::string folder) {
    gProgramFolder = std::move(folder);
}

std::string NativePath(std::string_view path) {
    std::string result(path);
    for (char& c : result)
        if (c == '\\')
            c = '/';
    return result;
}

std::string ProgramPath(std::string_view folderValue, std::string_view fileValue) {
    std::string path = ProgramFolder();
    path += folderValue;
    path += fileValue;
    return NativePath(path);
}
