#include "io/common/RegularFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileStamp StampOf(const struct stat& st) {
    constexpr int64_t kNs = 1'000'000'000;
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
            static_cast<int64_t>(st.st_size),
            static_cast<int64_t>(st.st_mtim.tv_sec) * kNs + st.st_mtim.tv_nsec};
}

} // namespace

std::optional<FileStamp> StampOfRegularFile(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return StampOf(st);
}

bool OpenRegularFile(QFile& file, const QString& path, FileStamp* stamp) {
    file.close();
    if (path.isEmpty())
        return false;
    // Opened without waiting (a FIFO would wait for a writer), then asked what it is.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    if (stamp)
        *stamp = StampOf(st);
    return true;
}

std::optional<ReadProblem> ProblemReading(const QString& path) {
    using Kind = ReadProblem::Kind;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (path.isEmpty() || ::stat(name.constData(), &st) != 0) {
        const int error = path.isEmpty() ? ENOENT : errno;
        return ReadProblem{error == ENOENT || error == ENOTDIR ? Kind::Missing : Kind::CannotOpen, error};
    }
    if (S_ISDIR(st.st_mode))
        return ReadProblem{Kind::Folder, EISDIR};
    if (!S_ISREG(st.st_mode))
        return ReadProblem{Kind::NotARegularFile, 0};
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return ReadProblem{Kind::CannotOpen, errno};
    ::close(fd);
    return std::nullopt;
}

int64_t ReadAt(int fd, char* into, size_t count, int64_t offset) {
    for (;;) {
        const ssize_t n = ::pread(fd, into, count, off_t(offset));
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

int64_t SizeOfOpenFile(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? int64_t(st.st_size) : -1;
}

int OpenForReading(const std::string& name) {
    return ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
}

void CloseFile(int fd) {
    ::close(fd);
}
