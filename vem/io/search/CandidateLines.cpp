#include "io/search/CandidateLines.h"

#include "rules/threads/Parallel.h"
#include "rules/text/Text.h"
#include "rules/text/Accents.h"
#include "rules/classification/Classification.h"
#include "rules/search/TextScan.h"

#include <vemkern/Cp1252.h>
#include <vemkern/VemError.h>

#include <algorithm>
#include <cstring>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace {

constexpr size_t kBlok = size_t{1} << 20;

class File {
public:
    explicit File(const std::string& name)
        : mNaam(name)
        , mFd(::open(name.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (mFd < 0)
            Fail(errno);
    }
    ~File() { ::close(mFd); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    off_t Size() const {
        struct stat st {};
        if (::fstat(mFd, &st) != 0)
            Fail(errno);
        return st.st_size;
    }

    // Up to count bytes from offset; fewer at the end of the file (or of a file that shrank).
    size_t Read(char* into, size_t count, off_t offset) const {
        size_t gelezen = 0;
        while (gelezen < count) {
            const ssize_t n = ::pread(mFd, into + gelezen, count - gelezen, offset + off_t(gelezen));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                Fail(errno);
            if (n == 0)
                break;
            gelezen += size_t(n);
        }
        return gelezen;
    }

    [[noreturn]] void Fail(int number) const {
        throw vemkern::VemError(number, "frmZoeken.BepalenTreeEnListInfo", "Failed to read file: " + mNaam);
    }

private:
    std::string mNaam;
    int mFd;
};

// The first line start at or after `from`: a line ends at CR LF or at a lone CR.
off_t LineStartFrom(const File& file, off_t from, off_t size) {
    if (from <= 0)
        return 0;
    auto blok = std::make_unique_for_overwrite<char[]>(kBlok);
    for (off_t at = std::max<off_t>(0, from - 2); at < size;) {
        const size_t n = file.Read(blok.get(), kBlok, at);
        if (n == 0)
            break;
        for (size_t i = 0; i < n; ++i) {
            if (blok[i] != '\r')
                continue;
            char volgende = 0;
            if (i + 1 < n)
                volgende = blok[i + 1];
            else
                file.Read(&volgende, 1, at + off_t(n));
            const off_t begin = at + off_t(i) + (volgende == '\n' ? 2 : 1);
            if (begin >= from)
                return begin;
        }
        at += off_t(n);
    }
    return size;
}

class Scan {
public:
    Scan(const std::vector<std::string>& pieces, bool withoutAccents)
        : mStukken(pieces)
        , mZonderAccenten(withoutAccents) {}

    void Line(std::string_view regel, CandidateLines& uit) {
        if (vemkern::IsBlank(regel))
            return;
        const std::string code = TrimSpaces(regel.substr(0, 6));
        if (!code.starts_with("VEM") && code != mVorige) {
            uit.codes.push_back(code);
            mVorige = code;
        }
        if (!Passes(regel, code))
            return;
        uit.lines.append(regel);
        uit.lines += "\r\n";
    }

private:
    bool Passes(std::string_view regel, const std::string& code) {
        if (regel.find(' ') == std::string_view::npos || EducationSectorNumber(code) < 0)
            return true;
        mLaag.resize(regel.size());
        LowerCp1252Into(regel, mLaag.data());
        std::string_view tekst = mLaag;
        if (mZonderAccenten)
            tekst = mZonder = WithoutAccents(tekst);
        return std::all_of(mStukken.begin(), mStukken.end(),
                           [&](const std::string& stuk) { return FindPiece(tekst, stuk, 0) != std::string_view::npos; });
    }

    const std::vector<std::string>& mStukken;
    bool mZonderAccenten;
    std::string mVorige, mLaag, mZonder;
};

// The lines that start in [begin, end).
CandidateLines ScanPart(const File& file, off_t begin, off_t end, const std::vector<std::string>& pieces,
                        bool withoutAccents) {
    CandidateLines uit;
    Scan scan(pieces, withoutAccents);
    std::string regel; // a line cut by a block's end
    auto blok = std::make_unique_for_overwrite<char[]>(kBlok);
    off_t at = begin; // where the block read next begins
    while (at < end || !regel.empty()) { // a line that starts before the end is read whole
        const size_t n = file.Read(blok.get(), kBlok, at);
        if (n == 0)
            break;
        size_t pos = 0;
        off_t volgend = at + off_t(n);
        for (const char* cr; pos < n && (cr = static_cast<const char*>(std::memchr(blok.get() + pos, '\r', n - pos)));) {
            const size_t plek = size_t(cr - blok.get());
            regel.append(blok.get() + pos, plek - pos);
            scan.Line(regel, uit);
            regel.clear();
            char daarna = 0; // the byte after the CR: a LF of it is part of the line's end
            if (plek + 1 < n)
                daarna = blok[plek + 1];
            else
                file.Read(&daarna, 1, volgend);
            pos = plek + 1;
            if (daarna == '\n' && plek + 1 < n)
                ++pos;
            else if (daarna == '\n')
                ++volgend;
            if (at + off_t(pos) >= end || (pos == n && volgend >= end))
                return uit;
        }
        regel.append(blok.get() + pos, n - pos);
        at = volgend;
    }
    if (!regel.empty())
        scan.Line(regel, uit); // the last line, without its end
    return uit;
}

} // namespace

CandidateLines FindCandidateLines(const std::string& fileName, const std::vector<std::string>& pieces,
                                  bool withoutAccents) {
    const File file(fileName);
    const off_t size = file.Size();
    const size_t delen = std::max<size_t>(1, std::min<size_t>(ParallelThreads(), size_t(size) / kBlok));
    std::vector<off_t> grenzen{0};
    for (size_t d = 1; d < delen; ++d)
        grenzen.push_back(std::max(grenzen.back(), LineStartFrom(file, off_t(size_t(size) * d / delen), size)));
    grenzen.push_back(size);
    std::vector<CandidateLines> deel(delen);
    ParallelFor(delen, [&](size_t d) { deel[d] = ScanPart(file, grenzen[d], grenzen[d + 1], pieces, withoutAccents); });
    CandidateLines alle;
    std::unordered_set<std::string> gezien;
    for (CandidateLines& d : deel) {
        alle.lines += d.lines;
        for (std::string& code : d.codes)
            if (gezien.insert(code).second)
                alle.codes.push_back(std::move(code));
    }
    return alle;
}
