#include "io/search/SourceFile.h"

#include "io/common/WindowsPath.h"
#include "rules/paths/ProgramFolder.h"

#include <QDir>
#include <QRandomGenerator>
#include <cstring>
#include <vemkern/VemError.h>
#include <windows.h>

// The library's readers open the copy by name with the C library, which shares a file
// with no deleting handle: so the copy has a name in the temporary folder (%TEMP%),
// marked temporary (kept in memory where it fits), and goes when this object does.
UnnamedFile::UnnamedFile(std::string_view bytes, const std::string& wat, const QString& voor) {
    const QString folder = QDir::tempPath();
    const auto fail = [&](DWORD error) {
        throw vemkern::VemError(vemkern::kErrFailedOpen, kSourceFileWhere,
                                wat + " (" + std::strerror(ErrnoOf(error)) + ": " + FileSystemName(folder) +
                                    "): " + FileSystemName(voor));
    };
    HANDLE file = INVALID_HANDLE_VALUE;
    QString path;
    while (file == INVALID_HANDLE_VALUE) {
        path = folder + "/vem-" + QString::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        file = ::CreateFileW(WindowsPath(path).c_str(), GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_TEMPORARY, nullptr);
        if (file == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS)
            fail(::GetLastError());
    }
    mNaam = FileSystemName(path);
    for (size_t written = 0; written < bytes.size();) {
        DWORD n = 0;
        const DWORD asked = DWORD(std::min<size_t>(bytes.size() - written, size_t{1} << 30));
        if (!::WriteFile(file, bytes.data() + written, asked, &n, nullptr) || n == 0) {
            const DWORD error =
                n == 0 && ::GetLastError() == ERROR_SUCCESS ? ERROR_DISK_FULL : ::GetLastError();
            ::CloseHandle(file);
            ::DeleteFileW(WindowsPath(path).c_str());
            fail(error);
        }
        written += n;
    }
    ::CloseHandle(file);
}

UnnamedFile::~UnnamedFile() {
    ::DeleteFileW(WindowsPath(QFile::decodeName(QByteArray::fromStdString(mNaam))).c_str());
}
