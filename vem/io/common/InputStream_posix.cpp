#include "io/common/InputStream.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

InputStream::InputStream(const std::string& name) {
    mFd = name == "-" ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (mFd < 0)
        throw Error{errno};
    struct stat st {};
    if (::fstat(mFd, &st) == 0 && S_ISREG(st.st_mode))
        mSize = st.st_size;
    else if (S_ISDIR(st.st_mode)) {
        ::close(mFd);
        throw Error{EISDIR, true};
    }
}

InputStream::~InputStream() {
    if (mFd != STDIN_FILENO)
        ::close(mFd);
}

size_t InputStream::ReadOnce(char* buffer, size_t size) {
    for (;;) {
        const ssize_t n = ::read(mFd, buffer, size);
        if (n >= 0)
            return static_cast<size_t>(n);
        if (errno != EINTR)
            throw Error{errno};
    }
}

bool InputStream::Waiting() const {
    pollfd p{mFd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
}

std::string InputStream::Start(size_t size) const {
    std::string bytes(mSize > 0 ? size : 0, '\0');
    const ssize_t n = bytes.empty() ? 0 : ::pread(mFd, bytes.data(), bytes.size(), 0);
    bytes.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return bytes;
}
