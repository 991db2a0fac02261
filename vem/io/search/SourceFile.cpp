#include "io/search/SourceFile.h"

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

void FormScan::Add(std::string_view block) {
    if (!mBegonnen)
        mMerk = block.starts_with(kUtf8Mark);
    mBegonnen = true;
    mLineFeed = mLineFeed || std::memchr(block.data(), '\n', block.size()) != nullptr;
    mCarriageReturn = mCarriageReturn || std::memchr(block.data(), '\r', block.size()) != nullptr;
    if (mUtf8.valid) {
        const Utf8Facts facts = Utf8FactsOf(block);
        mUtf8 = {facts.valid, mUtf8.beyondAscii || facts.beyondAscii};
    }
}

SourceForm FormScan::Form() const {
    return {mMerk || (mUtf8.valid && mUtf8.beyondAscii), mLineFeed && !mCarriageReturn};
}

size_t CutCharacterAtEnd(std::string_view bytes) {
    for (size_t terug = 1; terug <= std::min<size_t>(3, bytes.size()); ++terug) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - terug]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const size_t lengte = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return lengte > terug ? terug : 0;
    }
    return 0;
}

SourceForm FormOf(std::string_view bytes) {
    FormScan scan;
    scan.Add(bytes);
    return scan.Form();
}

SourceFile::SourceFile(const QString& path)
    : mPad(path)
    , mLeesNaam(FileSystemName(path)) {
    QFile file;
    if (!OpenRegularFile(file, path, &mStempel))
        CannotOpen(path);
    mVorm = ScanForm(file);
    if (!mVorm.utf8)
        return;
    file.seek(0);
    const QByteArray read = file.readAll();
    if (file.error() != QFileDevice::NoError)
        CannotOpen(path, EIO, FromQt(file.errorString()));
    const std::string_view bytes(read.constData(), size_t(read.size()));
    Cp1252FromUtf8Result converted = Cp1252FromUtf8(bytes.starts_with(kUtf8Mark) ? bytes.substr(3) : bytes);
    mEersteVerliesRegel = converted.firstLossLine;
    mKopie = std::make_unique<UnnamedFile>(converted.text, "Cannot convert the UTF-8 file to Windows-1252", path);
    mLeesNaam = mKopie->Name();
}

// The form of the file, read in blocks of a fixed size whatever the file's.
SourceForm SourceFile::ScanForm(QFile& file) const {
    constexpr qint64 kBlok = qint64{1} << 20;
    const auto blok = std::make_unique_for_overwrite<char[]>(kBlok);
    FormScan scan;
    qint64 over = 0; // the start of a character cut by the last block's end, moved to the front
    for (;;) {
        const qint64 gelezen = file.read(blok.get() + over, kBlok - over);
        if (gelezen < 0)
            CannotOpen(mPad, EIO, FromQt(file.errorString()));
        const std::string_view bytes(blok.get(), size_t(over + gelezen));
        if (gelezen == 0) {
            scan.Add(bytes);
            return scan.Form();
        }
        const size_t heel = bytes.size() - CutCharacterAtEnd(bytes);
        scan.Add(bytes.substr(0, heel));
        over = qint64(bytes.size() - heel);
        std::memmove(blok.get(), blok.get() + heel, size_t(over));
    }
}

UnnamedFile::UnnamedFile(std::string_view bytes, const std::string& wat, const QString& voor) {
    const std::string folder = TemporaryFolder();
    const auto fail = [&](int number) {
        throw vemkern::VemError(vemkern::kErrFailedOpen, kSource,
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

std::string SourceFile::WithOwnName(std::string description) const {
    const std::string eigen = FileSystemName(mPad);
    if (mLeesNaam == eigen)
        return description;
    for (size_t at = description.find(mLeesNaam); at != std::string::npos;
         at = description.find(mLeesNaam, at + eigen.size()))
        description.replace(at, mLeesNaam.size(), eigen);
    return description;
}
