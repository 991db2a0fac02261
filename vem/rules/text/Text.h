#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vemkern/Cp1252.h>

// Text stays 8-bit (Windows-1252) from file to screen; these are the only conversions
// between that text and what Qt shows or the user types.
QString ToQt(std::string_view cp1252);
std::string FromQt(const QString& text); // characters outside Windows-1252 become '?'
// The text in Windows-1252, or nothing when a character of it has no place there.
std::optional<std::string> FromQtExact(const QString& text);
// Data text as one line on screen: a line feed inside a data line (only CR LF and CR end
// one) is shown as a space; the text itself keeps it.
QString ToQtLine(std::string_view cp1252);
// The text of one line of an item view (list box, tree view): its first kMaxViewLine
// characters. A view lays out an item's whole text at every paint, so a damaged data line
// of megabytes would freeze the window; no screen shows more than this on one line.
inline constexpr size_t kMaxViewLine = 1000;
QString ToQtViewLine(std::string_view cp1252);

// True when the bytes are valid UTF-8 and hold at least one character beyond ASCII: such
// a file is in UTF-8, for Windows-1252 text with accents is practically never valid UTF-8.
bool IsUtf8Text(std::string_view bytes);
// What IsUtf8Text looks at, apart: whether the bytes are valid UTF-8 (pure ASCII is), and
// whether they hold a character beyond ASCII.
struct Utf8Facts {
    bool valid = true;
    bool beyondAscii = false;
};
Utf8Facts Utf8FactsOf(std::string_view bytes);

// UTF-8 text (without a byte-order mark) in Windows-1252; every character Windows-1252
// lacks becomes "?". firstLossLine is the 1-based line (ended by CR LF or a lone CR) of
// the first such character, 0 when there was none.
struct Cp1252FromUtf8Result {
    std::string text;
    size_t firstLossLine = 0;
};
Cp1252FromUtf8Result Cp1252FromUtf8(std::string_view utf8);

using vemkern::LowerCp1252;
using vemkern::LowerCp1252Into;

// Leading and trailing spaces (code 32) removed; tabs stay.
std::string TrimSpaces(std::string_view text);
// Leading and trailing blanks (spaces and tabs) removed.
std::string_view TrimBlanks(std::string_view text);
// Characters first to first+count-1 (1-based) of text, as many as exist.
std::string Mid(std::string_view text, size_t first, size_t count = std::string::npos);
