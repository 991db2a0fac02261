#include "io/common/SystemShell.h"

#include <QDir>
#include <windows.h>

#include <shellapi.h> // after windows.h, which it needs

std::optional<bool> OpenWithSystemShell(const QString& path, const QString& workingFolder) {
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    const std::wstring folder = QDir::toNativeSeparators(workingFolder).toStdWString();
    // Above 32: the shell started the document's program.
    const auto started = reinterpret_cast<INT_PTR>(
        ::ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, folder.c_str(), SW_SHOWNORMAL));
    return started > 32;
}
