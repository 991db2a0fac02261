#include "io/common/SystemShell.h"

#include <QDir>
#include <windows.h>

#include <shellapi.h> // after windows.h, which it needs

std::optional<ShellOpening> OpenWithSystemShell(const QString& path, const QString& workingFolder) {
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    const std::wstring folder = QDir::toNativeSeparators(workingFolder).toStdWString();
    // Above 32: the shell started the document's program; else the reason it did not.
    const auto started = reinterpret_cast<INT_PTR>(
        ::ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, folder.c_str(), SW_SHOWNORMAL));
    if (started > 32)
        return ShellOpening::Opened;
    if (started == SE_ERR_NOASSOC || started == SE_ERR_ASSOCINCOMPLETE)
        return ShellOpening::NoProgram;
    return ShellOpening::Failed;
}
