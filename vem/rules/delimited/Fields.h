#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Delimited text as every table file of the program holds it: ';'-separated (csv) and
// tab-separated (tsv) lines of fields. One rule for both, whatever the file:
// - a field holding the separator, a double quote, CR or LF is written in double quotes,
//   its quotes doubled; reading takes such a field back whole, line ends included;
// - a field a spreadsheet would run as a formula gets an apostrophe in front, and reading
//   takes exactly that apostrophe off again.
namespace Delimited {

// The field separator of a table; None for a file of plain lines.
enum class Separator { None, Tab, Semicolon, Comma };
char SeparatorChar(Separator separator); // '\0' for None

// The lines of a text: ended by CR LF, LF or a lone CR; a last line without an end counts.
std::vector<std::string_view> Lines(std::string_view text);

// One record of a table: its fields, and the 1-based line it begins on (a quoted field
// may run over more lines).
struct Record {
    int32_t line = 0;
    std::vector<std::string> fields;
};

// Every record of the text, blank lines as a record of one empty field. A field that
// begins with a double quote is quoted when its closing quote is followed by the separator
// or a line end (or the text's end); otherwise, and when no quote closes it, the field is
// taken as it stands up to the next separator, so that a plain field that happens to start
// with a quote (`"kok" zei hij`) keeps its quotes. Without a separator, each line is one field.
std::vector<Record> Records(std::string_view text, Separator separator);
// The fields of one line (no line ends in it).
std::vector<std::string> Fields(std::string_view line, Separator separator);

// Whether a spreadsheet would take a field for a formula: it begins with "=", "+", "-",
// "@", a tab or a CR.
bool StartsLikeAFormula(std::string_view field);
// Whether a field is written with an apostrophe in front: it starts like a formula after
// any apostrophes it already begins with (so that reading can take exactly one off again).
bool NeedsFormulaGuard(std::string_view field);
// A field as read back: the apostrophe the writer put before it taken off.
std::string WithoutFormulaGuard(std::string field);
// Whether a field is written byte for byte as it is (no quotes, no apostrophe).
bool WrittenAsItIs(std::string_view field, Separator separator);

// One field, guarded and quoted as the rule above says.
void AppendField(std::string& out, std::string_view field, Separator separator);
// The fields separated by the separator, then the line end.
void AppendRecord(std::string& out, std::span<const std::string_view> fields, Separator separator,
                  std::string_view lineEnd = "\r\n");
void AppendRecord(std::string& out, std::span<const std::string> fields, Separator separator,
                  std::string_view lineEnd = "\r\n");

// A field of the command line's tab-separated stream, which line tools read line by line:
// a backslash, tab, LF or CR written as \\, \t, \n or \r, so every record stays one line.
void AppendEscapedField(std::string& out, std::string_view field);

} // namespace Delimited
