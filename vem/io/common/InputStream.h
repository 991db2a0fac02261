#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A command's input, a file or standard input ("-"), read as it comes: a read returns what
// is there, waiting only while nothing is. A failure throws InputStream::Error with the
// system's error number (folder set when the name is a folder's).
class InputStream {
public:
    struct Error {
        int number = 0;
        bool folder = false;
    };

    explicit InputStream(const std::string& name);
    ~InputStream();
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;

    // As much as is there, up to size: less only where the input pauses (or ends).
    size_t Read(char* buffer, size_t size);
    // The size of a regular file; 0 for anything else.
    int64_t Size() const { return mSize; }
    // The first bytes of a regular file, read without moving on; nothing of another input.
    std::string Start(size_t size) const;

private:
    size_t ReadOnce(char* buffer, size_t size);
    bool Waiting() const;

    int mFd = -1;
    int64_t mSize = 0;
};
