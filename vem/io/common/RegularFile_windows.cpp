#include "io/common/RegularFile.h"

#include "io/common/WindowsPath.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

// The file opened for reading, shared with every other reader and writer, so that a
// writer may still put a new file in its place meanwhile.
HANDLE OpenShared(const std::wstring& path) {
    return ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A file on a disk (not a device such as CON or NUL, nor a pipe) and no folder.
bool IsRegular(HANDLE file, BY_HANDLE_FILE_INFORMATION& info) {
    return ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &info) &&
           !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

FileStamp StampOf(const BY_HANDLE_FILE_INFORMATION& info) {
    constexpr int64_t kTicksTo1970 = 116'444'736'000'000'000; // 100 ns ticks from 1601 to 1970
    const uint64_t ticks =
        (uint64_t(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime;
    return {info.dwVolumeSerialNumber, (uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
            int64_t((uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow),
            (int64_t(ticks) - kTicksTo1970) * 100};
}

HANDLE HandleOf(int fd) {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

// A C library file descriptor over a regular file at path; -1 with errno set.
int OpenRegular(const std::wstring& path, FileStamp* stamp) {
    const HANDLE file = OpenShared(path);
    if (file == INVALID_HANDLE_VALUE) {
        errno = ErrnoOf(::GetLastError());
        return -1;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const int fd = IsRegular(file, info)
                       ? ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY)
                       : -1;
    if (fd < 0) {
        ::CloseHandle(file);
        errno = EINVAL;
        return -1;
    }
    if (stamp)
        *stamp = StampOf(info);
    return fd;
}

} // namespace

std::optional<FileStamp> StampOfRegularFile(const QString& path) {
    FileStamp stamp;
    const int fd = path.isEmpty() ? -1 : OpenRegular(WindowsPath(path), &stamp);
    if (fd < 0)
        return std::nullopt;
    ::_close(fd);
    return stamp;
}

bool OpenRegularFile(QFile& file, const QString& path, FileStamp* stamp) {
    file.close();
    const int fd = path.isEmpty() ? -1 : OpenRegular(WindowsPath(path), stamp);
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::_close(fd);
        return false;
    }
    return true;
}

std::optional<ReadProblem> ProblemReading(const QString& path) {
    using Kind = ReadProblem::Kind;
    if (path.isEmpty())
        return ReadProblem{Kind::Missing, ENOENT};
    const std::wstring native = WindowsPath(path);
    const DWORD attributes = ::GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const int error = ErrnoOf(::GetLastError());
        return ReadProblem{error == ENOENT || error == EINVAL ? Kind::Missing : Kind::CannotOpen, error};
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return ReadProblem{Kind::Folder, EISDIR};
    const HANDLE file = OpenShared(native);
    if (file == INVALID_HANDLE_VALUE)
        return ReadProblem{Kind::CannotOpen, ErrnoOf(::GetLastError())};
    const bool onDisk = ::GetFileType(file) == FILE_TYPE_DISK;
    ::CloseHandle(file);
    if (!onDisk)
        return ReadProblem{Kind::NotARegularFile, 0};
    return std::nullopt;
}

int64_t ReadAt(int fd, char* into, size_t count, int64_t offset) {
    OVERLAPPED at{};
    at.Offset = DWORD(uint64_t(offset) & 0xFFFFFFFFu);
    at.OffsetHigh = DWORD(uint64_t(offset) >> 32);
    DWORD read = 0;
    const DWORD asked = DWORD(std::min<size_t>(count, size_t{1} << 30));
    if (::ReadFile(HandleOf(fd), into, asked, &read, &at))
        return read;
    const DWORD error = ::GetLastError();
    if (error == ERROR_HANDLE_EOF)
        return 0;
    errno = ErrnoOf(error);
    return -1;
}

int64_t SizeOfOpenFile(int fd) {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(HandleOf(fd), &size)) {
        errno = ErrnoOf(::GetLastError());
        return -1;
    }
    return size.QuadPart;
}

int OpenForReading(const std::string& name) {
    return OpenRegular(WindowsPath(QFile::decodeName(QByteArray::fromStdString(name))), nullptr);
}

void CloseFile(int fd) {
    ::_close(fd);
}
