#include "io/search/SourceFile.h"

#include "io/common/RegularFile.h"

#include "rules/paths/ProgramFolder.h"
#include "rules/text/Text.h"
#include "rules/threads/Parallel.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>
#include <vemkern/VemError.h>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

[[noreturn]] void CannotOpen(const QString& path, int32_t number, const std::string& reason) {
    throw vemkern::VemError(number, kSourceFileWhere,
                            "Failed to open file: " + FileSystemName(path) + " (" + reason + ")");
}

// The system's reason why the file cannot be opened for reading, asked once it failed.
[[noreturn]] void CannotOpen(const QString& path) {
    const std::optional<ReadProblem> problem = ProblemReading(path);
    const int number = problem && problem->error != 0 ? problem->error : ENOENT;
    CannotOpen(path, number, problem ? problem->Reason() : std::strerror(ENOENT));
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

void FormScan::Join(const FormScan& next) {
    if (!next.mBegonnen)
        return;
    if (!mBegonnen)
        mMerk = next.mMerk;
    mBegonnen = true;
    mLineFeed = mLineFeed || next.mLineFeed;
    mCarriageReturn = mCarriageReturn || next.mCarriageReturn;
    mUtf8 = {mUtf8.valid && next.mUtf8.valid, mUtf8.beyondAscii || next.mUtf8.beyondAscii};
}

SourceForm FormScan::Form() const {
    return {mUtf8.valid && (mMerk || mUtf8.beyondAscii), mLineFeed && !mCarriageReturn, mMerk};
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
    mVorm = FormOfOpenFile(file.handle(), path);
    if (!mVorm.utf8 && !mVorm.utf8Mark)
        return;
    file.seek(0);
    const QByteArray read = file.readAll();
    if (file.error() != QFileDevice::NoError)
        CannotOpen(path, EIO, FromQt(file.errorString()));
    const std::string_view bytes(read.constData(), size_t(read.size()));
    const std::string_view body = bytes.starts_with(kUtf8Mark) ? bytes.substr(kUtf8Mark.size()) : bytes;
    if (mVorm.utf8) {
        const Cp1252FromUtf8Result converted = Cp1252FromUtf8(body);
        mEersteVerliesRegel = converted.firstLossLine;
        mKopie = std::make_unique<UnnamedFile>(converted.text,
                                               "Cannot convert the UTF-8 file to Windows-1252", path);
    } else {
        // A UTF-8 mark put in front of a Windows-1252 file.
        mKopie = std::make_unique<UnnamedFile>(body, "Cannot leave out the UTF-8 mark", path);
    }
    mLeesNaam = mKopie->Name();
}

// The form of the bytes from begin up to end (or the file's end), read in blocks of a
// fixed size whatever the file's.
static FormScan ScanRange(int fd, const QString& path, int64_t begin, int64_t end) {
    constexpr int64_t kBlok = int64_t{1} << 20;
    const auto blok = std::make_unique_for_overwrite<char[]>(kBlok);
    FormScan scan;
    int64_t over = 0; // the start of a character cut by the last block's end, moved to the front
    for (int64_t at = begin;;) {
        const int64_t gelezen =
            at < end ? ReadAt(fd, blok.get() + over, size_t(std::min(kBlok - over, end - at)), at) : 0;
        if (gelezen < 0)
            CannotOpen(path, errno, std::strerror(errno));
        at += gelezen;
        const std::string_view bytes(blok.get(), size_t(over + gelezen));
        if (gelezen == 0) {
            if (!bytes.empty() || at > begin)
                scan.Add(bytes);
            return scan;
        }
        const size_t heel = bytes.size() - CutCharacterAtEnd(bytes);
        scan.Add(bytes.substr(0, heel));
        over = int64_t(bytes.size() - heel);
        std::memmove(blok.get(), blok.get() + heel, size_t(over));
    }
}

// A part begins at a whole character: a boundary moves on past the continuation bytes of
// the character before it.
SourceForm FormOfOpenFile(int fd, const QString& path, int64_t partBytes) {
    const int64_t size = std::max<int64_t>(0, SizeOfOpenFile(fd));
    const auto parts = static_cast<size_t>(
        std::clamp<int64_t>(size / std::max<int64_t>(partBytes, 1), 1, int64_t(ParallelThreads())));
    std::vector<int64_t> begin(parts + 1, size);
    begin[0] = 0;
    for (size_t d = 1; d < parts; ++d) {
        int64_t at = size / int64_t(parts) * int64_t(d);
        unsigned char next[3];
        const int64_t read = ReadAt(fd, reinterpret_cast<char*>(next), sizeof next, at);
        for (int64_t i = 0; i < read && (next[i] & 0xC0) == 0x80; ++i)
            ++at;
        begin[d] = std::max(at, begin[d - 1]);
    }
    std::vector<FormScan> scans(parts);
    ParallelFor(parts, [&](size_t d) { scans[d] = ScanRange(fd, path, begin[d], begin[d + 1]); });
    // What the file grew by meanwhile: the form is that of every byte read.
    scans.push_back(ScanRange(fd, path, size, std::numeric_limits<int64_t>::max()));
    FormScan form;
    for (const FormScan& scan : scans)
        form.Join(scan);
    return form.Form();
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
