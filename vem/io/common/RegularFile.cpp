/*
 * Turns a path into a stamp, an open file, its content or a reason for failure, judging by the
 * mode of what the path leads to. Reading goes through OpenRegularFile and its fstat, so the size
 * check and the bytes concern the same inode even when the path is renamed meanwhile. Failure
 * comes back as false or an empty optional; only ProblemReading tells why.
 */
#include "io/common/RegularFile.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileStamp StampOf(const struct stat& st) {
    constexpr int64_t kNs = 1'000'000'000;
    // Seconds are widened to 64 bits before the multiplication: 2 s and 5 ns give 2000000005.
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), static_cast<int64_t>(st.st_size),
            static_cast<int64_t>(st.st_mtim.tv_sec) * kNs + st.st_mtim.tv_nsec};
}

} // namespace

bool IsRegularFile(const QString& path) {
    return StampOfRegularFile(path).has_value();
}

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
    // The descriptor passes to file only when its open succeeds, so after a failure here it still
    // has to be closed by hand.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    if (stamp)
        *stamp = StampOf(st);
    return true;
}

std::optional<RegularFileContent> ReadRegularFile(const QString& path, int64_t maxSize) {
    QFile file;
    RegularFileContent content;
    if (!OpenRegularFile(file, path, &content.stamp) || content.stamp.size > maxSize)
        return std::nullopt;
    // One byte more than the limit (or the size, when smaller) tells a file that grew too large.
    content.bytes = maxSize == INT64_MAX ? file.readAll() : file.read(std::min(content.stamp.size, maxSize) + 1);
    // With maxSize 10 and 10 bytes at opening, 11 are asked for; receiving 11 means the file grew
    // past the limit.
    if (file.error() != QFileDevice::NoError || content.bytes.size() > maxSize)
        return std::nullopt;
    return content;
}

std::string ReadProblem::Reason() const {
    switch (kind) {
    case Kind::Folder:
        return std::strerror(EISDIR);
    case Kind::NotARegularFile:
        return "not a regular file";
    case Kind::Missing:
    case Kind::CannotOpen:
        break;
    }
    return std::strerror(error);
}

std::optional<ReadProblem> ProblemReading(const QString& path) {
    using Kind = ReadProblem::Kind;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (path.isEmpty() || ::stat(name.constData(), &st) != 0) {
        // An empty path never reaches stat, so errno would be stale. ENOTDIR (a file where a
        // folder should be) also means nothing is there.
        const int error = path.isEmpty() ? ENOENT : errno;
        return ReadProblem{error == ENOENT || error == ENOTDIR ? Kind::Missing : Kind::CannotOpen, error};
    }
    if (S_ISDIR(st.st_mode))
        return ReadProblem{Kind::Folder, EISDIR};
    if (!S_ISREG(st.st_mode))
        return ReadProblem{Kind::NotARegularFile, 0};
    // Only a trial opening shows whether this user may read the file; O_NONBLOCK covers a FIFO put
    // there since the stat.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return ReadProblem{Kind::CannotOpen, errno};
    ::close(fd);
    return std::nullopt;
}
