#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The answers to be coded, as read from a file or pasted: one answer a line, in
// Windows-1252, with the line it came from.
namespace Coding {

struct Answer {
    int32_t regel = 0; // 1-based line in the file or the pasted text
    std::string tekst;
};

// A field separator of a table file; none for a file of plain lines.
enum class Separator { None, Tab, Semicolon, Comma };

struct AnswerFile {
    std::vector<Answer> antwoorden; // blank lines left out
    bool utf8 = false;              // the file was UTF-8 (with or without a byte-order mark)
    size_t verliesRegel = 0;        // first line with a character Windows-1252 lacks (0: none)
    Separator scheiding = Separator::None;
    std::string kolom; // a table's header of the answer column, as the file names it
};

// The text of a file's bytes in Windows-1252: UTF-8 (a byte-order mark, or valid UTF-8
// beyond ASCII) converted, anything else taken as Windows-1252.
struct FileText {
    std::string tekst;
    bool utf8 = false;
    size_t verliesRegel = 0;
};
FileText TextOfFile(std::string_view bytes);

// The lines of a text: ended by CR LF, LF or a lone CR.
std::vector<std::string_view> Lines(std::string_view tekst);

// The fields of one line of a table: split at the separator; a field in double quotes
// may hold the separator, and "" in it stands for one quote.
std::vector<std::string> Fields(std::string_view regel, Separator scheiding);

// The separator of a table file, by its name (".tsv", ".csv", in any letter case) and its
// first line: a tab for .tsv; for .csv a semicolon, or a comma when the first line holds
// a comma and no semicolon. None for another name, or when the first line has one field
// only (no header of two columns).
Separator TableSeparator(std::string_view fileName, std::string_view eersteRegel);

// The answers of a file: each non-blank line, or, in a table with a header, the second
// field of each line after the header.
AnswerFile ReadAnswers(std::string_view bytes, std::string_view fileName);

// Pasted text (Windows-1252): every non-blank line is an answer; lines numbered from
// eersteRegel on.
std::vector<Answer> PastedAnswers(std::string_view tekst, int32_t eersteRegel = 1);

} // namespace Coding
