#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The text of a table or answers file as it was written, in Windows-1252, the program's own
// text. One rule for every reader, the window and the command line alike:
// - UTF-16 (little or big endian) is told by its byte-order mark and read as such;
// - otherwise each line on its own: a line that is valid UTF-8 is UTF-8 (a mark in front is
//   dropped), any other line Windows-1252; so a file that mixes the two reads right;
// - a file that is no text at all (a PDF, an image, an office file, NUL bytes, mostly
//   control bytes) is refused with the reason.
namespace Delimited {

enum class Unicode { None, Utf16Le, Utf16Be };

struct FileText {
    std::string text; // Windows-1252
    Unicode utf16 = Unicode::None;
    size_t utf8Lines = 0;     // lines beyond ASCII read as UTF-8
    size_t cp1252Lines = 0;   // lines beyond ASCII read as Windows-1252
    size_t firstLossLine = 0; // 1-based line of the first character Windows-1252 lacks ("?"); 0: none
};
FileText TextOfFile(std::string_view bytes);

// A line's bytes in Windows-1252 by the same rule (UTF-8 when valid UTF-8, else as they
// are); nothing when the line is UTF-8 with a character Windows-1252 lacks.
std::optional<std::string> Cp1252OfLine(std::string_view bytes);

// "UTF-8", "Windows-1252", "UTF-16 LE", "UTF-16 BE", or for a mixed file
// "per regel: 3 regels UTF-8, 1 regel Windows-1252".
std::string EncodingText(const FileText& text);

// Why the bytes are no text file, in Dutch ("het is een pdf-bestand"); nothing when they
// are text. Looks at the start of the file (the first 64 KiB) besides a NUL anywhere.
std::optional<std::string> NotTextReason(std::string_view bytes);

// UTF-16 bytes (without their mark) as UTF-8; an unpaired surrogate or an odd last byte
// becomes U+FFFD.
std::string Utf8OfUtf16(std::string_view bytes, bool bigEndian);
// The encoding a file's first bytes announce by their mark.
Unicode Utf16MarkOf(std::string_view bytes);

// A stream's bytes as they come, by the same rule: a stream that begins with a UTF-16 mark
// is passed on as UTF-8 (a character split over two reads kept for the next), any other
// passed on as it is, for its lines to be read one by one.
class StreamText {
public:
    // The text of the next bytes; valid until the next call.
    std::string_view Take(std::string_view bytes);
    // What is left at the end of the stream.
    std::string_view Finish();

private:
    Unicode mUtf16 = Unicode::None;
    bool mStarted = false;
    std::string mHeld; // the first bytes until the mark is told, or a split character
    std::string mOut;
};

// Control characters (codes below 32 other than tab, CR and LF, and 127) written as \xNN,
// so that no file or terminal gets them raw; returns how many were replaced.
size_t ShowControls(std::string& text);

} // namespace Delimited
