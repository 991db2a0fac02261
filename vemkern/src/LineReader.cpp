#include "LineReader.h"

#include <vemkern/VemError.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace vemkern::detail {

namespace {

// The first block is small, as most files are; once a file proves larger it is read in
// large blocks.
constexpr std::size_t kFirstBlockSize = std::size_t{64} << 10;
constexpr std::size_t kBlockSize = std::size_t{1} << 20;

// The handle numbers of all open readers of the process: each open file takes the lowest
// number not in use, from 1 up, and gives it back when it is closed.
class HandleNumbers {
public:
    static int32_t Take() {
        std::lock_guard lock(Mutex());
        auto& inUse = InUse();
        const auto free = std::find(inUse.begin() + 1, inUse.end(), false);
        const auto number = static_cast<int32_t>(free - inUse.begin());
        if (free == inUse.end())
            inUse.push_back(true);
        else
            *free = true;
        return number;
    }

    static void Release(int32_t number) {
        std::lock_guard lock(Mutex());
        InUse()[static_cast<std::size_t>(number)] = false;
    }

private:
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<bool>& InUse() {
        static std::vector<bool> inUse(1, true); // number 0 means "no file"
        return inUse;
    }
};

int32_t LastSystemError() {
    return errno != 0 ? static_cast<int32_t>(errno) : kErrFailedOpen;
}

} // namespace

LineReader::LineReader(const std::string& fileName, const std::string& source)
    : mBuffer(std::make_unique_for_overwrite<char[]>(kFirstBlockSize))
    , mBufferSize(kFirstBlockSize) {
    auto fail = [&](int32_t number) {
        return VemError(number, source, "Failed to open file: " + fileName);
    };
    // A name with a NUL byte would open the file named by its first part.
    if (fileName.find('\0') != std::string::npos)
        throw fail(ENOENT);
    errno = 0;
    mFile.reset(std::fopen(fileName.c_str(), "rb"));
    // Some systems refuse to open a folder at all (access denied) instead of failing its read.
    std::error_code ignored;
    if (!mFile && errno == EACCES && std::filesystem::is_directory(fileName, ignored))
        throw fail(EISDIR);
    if (!mFile)
        throw fail(LastSystemError());
    Fill();
    if (mFailure != 0)
        throw fail(mFailure);
    mHandle = HandleNumbers::Take();
}

LineReader::~LineReader() {
    if (mHandle > 0)
        HandleNumbers::Release(mHandle);
}

bool LineReader::Fill() {
    if (mEof || mFailure != 0)
        return false;
    if (mEnd == mBufferSize && mBufferSize < kBlockSize) {
        mBuffer = std::make_unique_for_overwrite<char[]>(kBlockSize);
        mBufferSize = kBlockSize;
    }
    errno = 0;
    const std::size_t count = std::fread(mBuffer.get(), 1, mBufferSize, mFile.get());
    if (count == 0) {
        if (std::ferror(mFile.get()))
            mFailure = LastSystemError();
        else
            mEof = true;
        return false;
    }
    mPos = 0;
    mEnd = count;
    return true;
}

bool LineReader::HasData() {
    return mPos < mEnd || Fill();
}

bool LineReader::AtEnd() {
    return !HasData() && mFailure == 0;
}

void LineReader::ReadLine(std::string& line) {
    line.clear();
    while (HasData()) {
        const char* begin = mBuffer.get() + mPos;
        const char* end = mBuffer.get() + mEnd;
        const auto* cr =
            static_cast<const char*>(std::memchr(begin, '\r', static_cast<std::size_t>(end - begin)));
        if (cr == nullptr) {
            line.append(begin, end);
            mPos = mEnd;
            continue;
        }
        line.append(begin, cr);
        mPos = static_cast<std::size_t>(cr - mBuffer.get()) + 1;
        if (HasData() && mBuffer[mPos] == '\n')
            ++mPos;
        return;
    }
    if (mFailure != 0)
        throw ReadFailure{mFailure};
}

std::size_t FindText(const std::string& line, const std::string& text) {
    if (text.empty())
        return line.empty() ? std::string::npos : 0;
    return line.find(text);
}

void AssignPart(std::string& out, const std::string& line, std::size_t start, std::size_t count) {
    if (start >= line.size())
        out.clear();
    else
        out.assign(line, start, count);
}

void AssignTrimmed(std::string& out, const std::string& line, std::size_t start, std::size_t count) {
    if (start >= line.size()) {
        out.clear();
        return;
    }
    const char* first = line.data() + start;
    const char* last = first + std::min(count, line.size() - start);
    while (first < last && *first == ' ')
        ++first;
    // A field is padded with spaces to its width: eight at a time first.
    constexpr uint64_t kEightSpaces = 0x2020202020202020;
    for (uint64_t eight = 0; last - first >= 8; last -= 8) {
        std::memcpy(&eight, last - 8, sizeof eight);
        if (eight != kEightSpaces)
            break;
    }
    while (last > first && last[-1] == ' ')
        --last;
    out.assign(first, static_cast<std::size_t>(last - first));
}

} // namespace vemkern::detail
