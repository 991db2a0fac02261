#pragma once

#include "rules/delimited/Fields.h"
#include "rules/delimited/FileText.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The answers to be coded, as read from a file or pasted: one answer a line or a record,
// in Windows-1252, with the line it came from. Files are read by the delimited-text rules
// (Delimited::TextOfFile, Delimited::Records): csv fields in quotes may hold ';', quotes
// and line breaks; UTF-16 with its mark, UTF-8 and Windows-1252 are told apart.
namespace Coding {

struct Answer {
    int32_t regel = 0; // 1-based line in the file or the pasted text
    std::string tekst;
};

using Delimited::Separator;

// A table file's records: its header (when its first line is one) and its data records.
struct AnswerTable {
    Separator separator = Separator::None;
    bool header = false;                    // the first line was taken as the header
    std::vector<std::string> columns;       // the header's names; empty without a header
    std::vector<Delimited::Record> records; // the data, blank records left out
};

struct AnswerFile {
    std::vector<Answer> antwoorden; // blank lines left out
    bool utf8 = false;              // a line (or the mark) was UTF-8
    size_t verliesRegel = 0;        // first line with a character Windows-1252 lacks (0: none)
    Separator scheiding = Separator::None;
    std::string kolom;                 // a table's header of the answer column, as the file names it
    bool header = false;               // a table's first line was taken as its header
    size_t column = 0;                 // a table's answer column (0-based)
    std::string encoding;              // as Delimited::EncodingText says it
    std::vector<int32_t> controlLines; // lines whose control characters are shown as \xNN
};

// The separator of a table file, by its name (".tsv", ".csv", in any letter case) and its
// first line: a tab for .tsv; for .csv a semicolon, or a comma when the first line holds
// a comma and no semicolon. None for another name, or when the first line has one field
// only.
Separator TableSeparator(std::string_view fileName, std::string_view firstLine);

// Whether the first record of a table is its header, by what it holds: a column that holds
// numbers in the lines below but a word in the first (an id, an age), or a first line that
// names a column as answers are named ("antwoord", "beroep", "opleiding", "tekst" …).
bool IsHeader(const std::vector<Delimited::Record>& records);

// The table in a file's text (Windows-1252) with the given separator.
AnswerTable TableOf(std::string_view text, Separator separator);

// The answers in one column (0-based) of a table; records without that column or with a
// blank field there are left out.
std::vector<Answer> AnswersOfColumn(const AnswerTable& table, size_t column);

// The column answers come from when nobody chose one: the second of two or more.
inline constexpr size_t kDefaultAnswerColumn = 1;

// Why a file is no file of answers, in Dutch; nothing when it is (Delimited::NotTextReason).
std::optional<std::string> NotAnswersReason(std::string_view bytes);

// The answers of a file: each non-blank line, or in a table the given column (by default
// the second) of each record, after the header when the first line is one. Control
// characters in an answer are shown as \xNN.
AnswerFile ReadAnswers(std::string_view bytes, std::string_view fileName,
                       size_t column = kDefaultAnswerColumn);

// What the status line says of a file read: "Gelezen als UTF-8; de eerste regel is als
// kopregel genomen; de antwoorden komen uit de tweede kolom ("beroep")." and so on.
std::string ReadingText(const AnswerFile& file);
// "regel 3", "regels 3, 8 en 12"; past the fifth, how many more.
std::string LineNumbersText(const std::vector<int32_t>& lines);

// Pasted text (Windows-1252): every non-blank line is an answer; lines numbered from
// eersteRegel on. Control characters are shown as \xNN.
std::vector<Answer> PastedAnswers(std::string_view tekst, int32_t eersteRegel = 1);

} // namespace Coding
