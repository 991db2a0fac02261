#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace vemkern::detail {

// A failure of the system while reading an open file; number is its errno.
struct ReadFailure {
    int32_t number;
};

// Sequential reading of an 8-bit text file in large blocks, one line at a time. A line
// ends at CR LF or at a lone CR; a lone LF belongs to the line. Holds a free handle
// number (the lowest one not in use) for as long as the file is open.
class LineReader {
public:
    // Opens the file and reads its first block, so that a folder or an unreadable file
    // fails here. Raises VemError(errno, source, "Failed to open file: " + fileName).
    LineReader(const std::string& fileName, const std::string& source);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    int32_t Handle() const { return mHandle; }
    // True when no character is left; false after a read failure (ReadLine reports it).
    bool AtEnd();
    // Replaces `line` with the next line, without its line end. Throws ReadFailure.
    void ReadLine(std::string& line);

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    // Reads the next block; false at the end of the file or on a failure.
    bool Fill();
    bool HasData();

    std::unique_ptr<std::FILE, FileCloser> mFile;
    int32_t mHandle = 0;
    std::unique_ptr<char[]> mBuffer; // left uninitialised: only bytes read are looked at
    std::size_t mBufferSize = 0;
    std::size_t mPos = 0;
    std::size_t mEnd = 0;
    bool mEof = false;
    int32_t mFailure = 0;
};

// Finds text in line exactly: the 0-based position, or npos. An empty text occurs at the
// start of every non-empty line and nowhere in an empty one.
std::size_t FindText(const std::string& line, const std::string& text);

// Characters from the 0-based position `start`, at most `count`, with leading and trailing
// spaces (only code 32) removed, assigned to `out`. Positions past the end give nothing.
void AssignTrimmed(std::string& out, const std::string& line, std::size_t start, std::size_t count);
// The same without trimming.
void AssignPart(std::string& out, const std::string& line, std::size_t start, std::size_t count);

} // namespace vemkern::detail
