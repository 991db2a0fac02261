#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The lines of an export file. Texts are 8-bit (Windows-1252) and are written byte for
// byte; every line ends in CR LF.
namespace ExportFormats {

enum class Format { Text, Csv };

// Columns 1 to 5 of a list row (code, education number, sequence number, name, main
// name), or the header texts of those columns.
using Columns = std::array<std::string_view, 5>;

inline constexpr size_t kNameWidth = 95;
inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr std::string_view kCsvHeader = "VEMcod OplCod vn Opleidingsbenaming";

// A text that does not fit the name column (longer than kNameWidth).
inline constexpr int32_t kErrNameTooLong = 5;

// Whether a spreadsheet would take a field for a formula: it begins with "=", "+", "-",
// "@", a tab or a CR.
bool StartsLikeAFormula(std::string_view field);

// The format a file name asks for by its extension, in any letter case; nothing for
// any other extension.
std::optional<Format> FormatOfPath(std::string_view path);

// Each appends one line, CR LF included, to out. The text lines pad column 4 to
// kNameWidth and throw vemkern::VemError(kErrNameTooLong) for a longer column 4.
void AppendTextHeaderLine(std::string& out, const Columns& headers);
void AppendTextRecordLine(std::string& out, const Columns& row);
// A CSV field holding ";" or '"' is quoted (its quotes doubled), and one beginning with
// "=", "+", "-", "@", a tab or a CR gets an apostrophe in front, so that a spreadsheet
// shows it as text instead of running it as a formula. Every other field is written as it is.
void AppendCsvRecordLine(std::string& out, const Columns& row);
void AppendCsvHeaderLine(std::string& out);
// One field of a CSV line: quoted, its quotes doubled, when it holds ';' or a quote; with an
// apostrophe before it when a spreadsheet would take it for a formula.
void AppendCsvField(std::string& out, std::string_view field);
// One field of a tab-separated line: a backslash, tab, line feed or carriage return in it
// written as \\, \t, \n or \r, so that every record stays on one line with the same
// number of fields.
void AppendTsvField(std::string& out, std::string_view field);

} // namespace ExportFormats
