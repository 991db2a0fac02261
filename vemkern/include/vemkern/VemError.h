#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace vemkern {

// The library's fixed error numbers. A failure of the operating system (opening or reading
// a file) carries the system's error number (errno) instead; kErrFailedOpen stands in when
// the system gave none.
inline constexpr int32_t kErrOutOfRange = 9;       // index outside a table or a child list
inline constexpr int32_t kErrInvalidArgument = 5;  // no child under the given key
inline constexpr int32_t kErrDuplicateKey = 457;   // a child with that key exists already
inline constexpr int32_t kErrFileAlreadyOpen = 55; // a reader already holds an open file
inline constexpr int32_t kErrNoSeparator = 1001;   // a record line without the separator
inline constexpr int32_t kErrFailedOpen = 53;      // a file could not be opened (no errno known)

// A raised error: a number, the source (class prefix and member, "CTxtFiles.ReadRecord")
// and a description ("No seperator in file: codes.txt"). what() is the description.
class VemError : public std::runtime_error {
public:
    VemError(int32_t number, std::string source, std::string description)
        : std::runtime_error(description)
        , mNumber(number)
        , mSource(std::move(source))
        , mDescription(std::move(description)) {}

    int32_t Number() const { return mNumber; }
    const std::string& Source() const { return mSource; }
    const std::string& Description() const { return mDescription; }

private:
    int32_t mNumber;
    std::string mSource;
    std::string mDescription;
};

} // namespace vemkern
