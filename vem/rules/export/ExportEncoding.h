#pragma once

#include "rules/export/ExportFormats.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The character encoding of an export file. The lines are made in Windows-1252, one byte
// per character, so widths are counted in characters whatever the file's encoding; a
// UTF-8 file gets them converted on their way out.
namespace ExportEncoding {

enum class Encoding { Windows1252, Utf8 };

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Windows-1252 text in UTF-8 (the five bytes Windows-1252 leaves undefined become the
// control characters of the same number, as when the text is shown).
std::string Cp1252ToUtf8(std::string_view cp1252);

// Receives bytes in order, in chunks (the same as ExportContent::Sink).
using Sink = std::function<void(std::string_view bytes)>;
// The sink that takes Windows-1252 bytes and hands them on in the encoding.
Sink InEncoding(Encoding codering, const Sink& sink);

// A new file starts with a byte-order mark when it is UTF-8 and CSV: spreadsheets then
// read it as UTF-8. A text file gets none.
bool StartsWithBom(Encoding codering, ExportFormats::Format format);

// What the bytes of an existing file tell of its encoding.
enum class Detected {
    Utf8,        // a byte-order mark, or characters beyond ASCII that are valid UTF-8
    Windows1252, // characters beyond ASCII that are no valid UTF-8
    Unknown,     // only ASCII (or nothing): both encodings read it alike
};

// Reads a file's bytes in pieces and tells what they are.
class Detector {
public:
    void Read(std::string_view bytes);
    Detected Verdict() const;

private:
    uint64_t mGelezen = 0;
    bool mBom = false;
    bool mBuitenAscii = false;
    bool mGeenUtf8 = false;
    int mNogVervolg = 0; // continuation bytes the current UTF-8 character still needs
    unsigned char mEerste = 0;
    bool mTweede = false;
};
Detected DetectEncoding(std::string_view bytes);

// How lines are added to an existing file: in the file's own encoding, or in the chosen
// one when the file does not tell (with a byte-order mark when the file is an empty CSV
// file and the encoding UTF-8).
struct Append {
    Encoding codering;
    bool bom;
    bool melden; // the file held ASCII text only and the lines go in UTF-8: say so
};
Append AppendTo(Detected bestand, bool leeg, Encoding gekozen, ExportFormats::Format format);

} // namespace ExportEncoding
