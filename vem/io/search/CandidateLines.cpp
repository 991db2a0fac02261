#include "io/search/CandidateLines.h"

#include "io/common/RegularFile.h"

#include "rules/classification/Classification.h"
#include "rules/search/TextScan.h"
#include "rules/text/Accents.h"
#include "rules/text/Text.h"
#include "rules/threads/Parallel.h"

#include <vemkern/Cp1252.h>
#include <vemkern/VemError.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <unordered_set>

namespace {

// Both the size of one read and the least size of a part: a file of 5.5 blocks is cut into at most
// 5 parts.
constexpr size_t kBlok = size_t{1} << 20;

class File {
public:
    explicit File(const std::string& name)
        : mNaam(name)
        , mFd(OpenForReading(name)) {
        if (mFd < 0)
            Fail(errno);
    }
    ~File() { CloseFile(mFd); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    int64_t Size() const {
        const int64_t size = SizeOfOpenFile(mFd);
        if (size < 0)
            Fail(errno);
        return size;
    }

    // Up to count bytes from offset; fewer at the end of the file (or of a file that shrank).
    size_t Read(char* into, size_t count, int64_t offset) const {
        const int64_t read = ReadFully(mFd, into, count, offset);
        if (read < 0)
            Fail(errno);
        return size_t(read);
    }

    [[noreturn]] void Fail(int number) const {
        throw vemkern::VemError(number, "frmZoeken.BepalenTreeEnListInfo", "Failed to read file: " + mNaam);
    }

private:
    std::string mNaam;
    int mFd;
};

// The first line start at or after `from`: a line ends at CR LF or at a lone CR.
int64_t LineStartFrom(const File& file, int64_t from, int64_t size) {
    if (from <= 0)
        return 0;
    auto blok = std::make_unique_for_overwrite<char[]>(kBlok);
    for (int64_t at = std::max<int64_t>(0, from - 2); at < size;) {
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
                file.Read(&volgende, 1, at + int64_t(n));
            const int64_t begin = at + int64_t(i) + (volgende == '\n' ? 2 : 1);
            if (begin >= from)
                return begin;
        }
        at += int64_t(n);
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
        // Comparing with the previous code only removes runs, so A A B A is noted as A B A; the
        // merge in FindCandidateLines removes the later A.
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
        return std::all_of(mStukken.begin(), mStukken.end(), [&](const std::string& stuk) {
            return FindPiece(tekst, stuk, 0) != std::string_view::npos;
        });
    }

    const std::vector<std::string>& mStukken;
    bool mZonderAccenten;
    std::string mVorige, mLaag, mZonder;
};

// The lines that start in [begin, end).
CandidateLines ScanPart(const File& file, int64_t begin, int64_t end, const std::vector<std::string>& pieces,
                        bool withoutAccents) {
    CandidateLines uit;
    Scan scan(pieces, withoutAccents);
    std::string regel; // a line cut by a block's end
    auto blok = std::make_unique_for_overwrite<char[]>(kBlok);
    int64_t at = begin;                  // where the block read next begins
    while (at < end || !regel.empty()) { // a line that starts before the end is read whole
        const size_t n = file.Read(blok.get(), kBlok, at);
        if (n == 0)
            break;
        size_t pos = 0;
        int64_t volgend = at + int64_t(n);
        for (const char* cr;
             pos < n && (cr = static_cast<const char*>(std::memchr(blok.get() + pos, '\r', n - pos)));) {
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
            if (at + int64_t(pos) >= end || (pos == n && volgend >= end))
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
    const int64_t size = file.Size();
    const size_t delen = std::max<size_t>(1, std::min<size_t>(ParallelThreads(), size_t(size) / kBlok));
    std::vector<int64_t> grenzen{0};
    for (size_t d = 1; d < delen; ++d)
        grenzen.push_back(
            std::max(grenzen.back(), LineStartFrom(file, int64_t(size_t(size) * d / delen), size)));
    grenzen.push_back(size);
    std::vector<CandidateLines> deel(delen);
    ParallelFor(delen, [&](size_t d) {
        deel[d] = ScanPart(file, grenzen[d], grenzen[d + 1], pieces, withoutAccents);
    });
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
