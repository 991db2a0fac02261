#include "io/common/InputStream.h"

#include "io/common/RegularFile.h"
#include "io/common/WindowsPath.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

InputStream::InputStream(const std::string& name) {
    if (name == "-") {
        mFd = ::_fileno(stdin);
        ::_setmode(mFd, _O_BINARY);
        return;
    }
    const std::wstring path = WindowsPath(QFile::decodeName(QByteArray::fromStdString(name)));
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw Error{EISDIR, true};
    const HANDLE file =
        ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw Error{ErrnoOf(::GetLastError())};
    LARGE_INTEGER size{};
    if (::GetFileType(file) == FILE_TYPE_DISK && ::GetFileSizeEx(file, &size))
        mSize = size.QuadPart;
    mFd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
    if (mFd < 0) {
        ::CloseHandle(file);
        throw Error{EMFILE};
    }
}

InputStream::~InputStream() {
    if (mFd != ::_fileno(stdin))
        ::_close(mFd);
}

size_t InputStream::ReadOnce(char* buffer, size_t size) {
    const int n = ::_read(mFd, buffer, unsigned(std::min<size_t>(size, size_t{1} << 30)));
    if (n < 0)
        throw Error{errno};
    return static_cast<size_t>(n);
}

// A pipe tells what waits in it; a file is read on to its end.
bool InputStream::Waiting() const {
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(mFd));
    DWORD available = 0;
    if (::GetFileType(handle) == FILE_TYPE_PIPE)
        return ::PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) && available > 0;
    return ::GetFileType(handle) == FILE_TYPE_DISK;
}

// A read at an offset moves a Windows file's position: it is put back after.
std::string InputStream::Start(size_t size) const {
    std::string bytes(mSize > 0 ? size : 0, '\0');
    const int64_t at = bytes.empty() ? -1 : ::_lseeki64(mFd, 0, SEEK_CUR);
    const int64_t n = at < 0 ? 0 : ReadAt(mFd, bytes.data(), bytes.size(), 0);
    if (at >= 0)
        ::_lseeki64(mFd, at, SEEK_SET);
    bytes.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return bytes;
}
