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

// The format a file name asks for by its extension, in any letter case; nothing for
// any other extension.
std::optional<Format> FormatOfPath(std::string_view path);

// Each appends one line, CR LF included, to out. The text lines pad column 4 to
// kNameWidth and throw vemkern::VemError(kErrNameTooLong) for a longer column 4.
void AppendTextHeaderLine(std::string& out, const Columns& headers);
void AppendTextRecordLine(std::string& out, const Columns& row);
// The CSV fields are written by the delimited-text rule (Delimited::AppendField): a field
// holding ";", a quote or a line end is quoted (its quotes doubled), and one a spreadsheet
// would run as a formula gets an apostrophe in front. Every other field is written as it is;
// each is followed by ';'.
void AppendCsvRecordLine(std::string& out, const Columns& row);
void AppendCsvHeaderLine(std::string& out);

} // namespace ExportFormats
