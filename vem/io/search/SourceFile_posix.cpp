#include "io/search/SourceFile.h"

#include "rules/paths/ProgramFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vemkern/VemError.h>

namespace {

std::string SystemReason(int number, const std::string& where) {
    return std::string(std::strerror(number)) + ": " + where;
}

// The folder for temporary files as the user set it (TMPDIR), even when it is missing:
// the message then names it.
std::string TemporaryFolder() {
    const char* set = std::getenv("TMPDIR");
    return set && *set ? set : "/tmp";
}

// A new file in folder that no name points to: O_TMPFILE where the file system offers
// it, else a named file unlinked at once. -1 with errno set when neither can be made.
int OpenUnnamedFile(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR))
        return fd;
    std::string name = folder + "/vem-XXXXXX";
    const int named = ::mkostemp(name.data(), O_CLOEXEC);
    if (named >= 0)
        ::unlink(name.c_str());
    return named;
}

} // namespace

UnnamedFile::UnnamedFile(std::string_view bytes, const std::string& wat, const QString& voor) {
    const std::string folder = TemporaryFolder();
    const auto fail = [&](int number) {
        throw vemkern::VemError(vemkern::kErrFailedOpen, kSourceFileWhere,
                                wat + " (" + SystemReason(number, folder) + "): " + FileSystemName(voor));
    };
    mFd = OpenUnnamedFile(folder);
    if (mFd < 0)
        fail(errno);
    for (size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(mFd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int number = n < 0 ? errno : ENOSPC;
            ::close(mFd);
            fail(number);
        }
        written += size_t(n);
    }
    // Readers open the file anew through the process's own link to it.
    mNaam = "/proc/self/fd/" + std::to_string(mFd);
}

UnnamedFile::~UnnamedFile() {
    ::close(mFd);
}
