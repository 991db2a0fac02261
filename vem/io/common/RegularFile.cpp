#include "io/common/RegularFile.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

bool IsRegularFile(const QString& path) {
    return StampOfRegularFile(path).has_value();
}

std::optional<RegularFileContent> ReadRegularFile(const QString& path, int64_t maxSize) {
    QFile file;
    RegularFileContent content;
    if (!OpenRegularFile(file, path, &content.stamp) || content.stamp.size > maxSize)
        return std::nullopt;
    // One byte more than the limit (or the size, when smaller) tells a file that grew too large.
    content.bytes =
        maxSize == INT64_MAX ? file.readAll() : file.read(std::min(content.stamp.size, maxSize) + 1);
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

int64_t ReadFully(int fd, char* into, size_t count, int64_t offset) {
    size_t done = 0;
    while (done < count) {
        const int64_t n = ReadAt(fd, into + done, count - done, offset + int64_t(done));
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += size_t(n);
    }
    return int64_t(done);
}
