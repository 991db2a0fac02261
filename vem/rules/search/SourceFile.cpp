#include "rules/search/SourceFile.h"

#include "rules/common/ProgramFolder.h"
#include "rules/common/Text.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vemkern/VemError.h>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr const char* kSource = "frmZoeken.BepalenTreeEnListInfo";

[[noreturn]] void CannotOpen(const QString& path, int32_t number, const std::string& reason) {
    throw vemkern::VemError(number, kSource, "Failed to open file: " + FileSystemName(path) + " (" + reason + ")");
}

// The system's reason why the file cannot be opened for reading, asked once it failed.
[[noreturn]] void CannotOpen(const QString& path) {
    const std::optional<ReadProblem> problem = ProblemReading(path);
    const int number = problem && problem->error != 0 ? problem->error : ENOENT;
    CannotOpen(path, number, problem ? problem->Reason() : std::strerror(ENOENT));
}

[[noreturn]] void CannotConvert(const QString& path, const std::string& reason) {
    throw vemkern::VemError(vemkern::kErrFailedOpen, kSource,
                            "Cannot convert the UTF-8 file to Windows-1252 (" + reason + "): " + FileSystemName(path));
}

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

SourceForm FormOf(std::string_view bytes) {
    const bool lf = std::memchr(bytes.data(), '\n', bytes.size()) != nullptr;
    const bool cr = lf && std::memchr(bytes.data(), '\r', bytes.size()) != nullptr;
    return {bytes.starts_with(kUtf8Mark) || IsUtf8Text(bytes), lf && !cr};
}

SourceFile::SourceFile(const QString& path)
    : mPad(path)
    , mLeesNaam(FileSystemName(path)) {
    QFile file;
    if (!OpenRegularFile(file, path, &mStempel))
        CannotOpen(path);
    const QByteArray read = file.readAll();
    if (file.error() != QFileDevice::NoError)
        CannotOpen(path, EIO, FromQt(file.errorString()));
    const std::string_view bytes(read.constData(), size_t(read.size()));
    mVorm = FormOf(bytes);
    if (!mVorm.utf8)
        return;
    Cp1252FromUtf8Result converted = Cp1252FromUtf8(bytes.starts_with(kUtf8Mark) ? bytes.substr(3) : bytes);
    mEersteVerliesRegel = converted.firstLossLine;
    WriteCopy(converted.text);
}

SourceFile::Descriptor::~Descriptor() {
    if (fd >= 0)
        ::close(fd);
}

void SourceFile::WriteCopy(std::string_view cp1252) {
    const std::string folder = TemporaryFolder();
    mKopie.fd = OpenUnnamedFile(folder);
    if (mKopie.fd < 0)
        CannotConvert(mPad, SystemReason(errno, folder));
    for (size_t written = 0; written < cp1252.size();) {
        const ssize_t n = ::write(mKopie.fd, cp1252.data() + written, cp1252.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            CannotConvert(mPad, SystemReason(n < 0 ? errno : ENOSPC, folder));
        written += size_t(n);
    }
    // The reader opens the copy anew through the process's own link to it.
    mLeesNaam = "/proc/self/fd/" + std::to_string(mKopie.fd);
}

std::string SourceFile::WithOwnName(std::string description) const {
    const std::string eigen = FileSystemName(mPad);
    if (mLeesNaam == eigen)
        return description;
    for (size_t at = description.find(mLeesNaam); at != std::string::npos;
         at = description.find(mLeesNaam, at + eigen.size()))
        description.replace(at, mLeesNaam.size(), eigen);
    return description;
}
