#pragma once

#include "rules/coding/Answers.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The columns of a table of answers as a person names them on the command line: by the
// header's name or by number, one or a list.
namespace Coding {

// The column (0-based) a name stands for: the header's name, letter case aside, or a number
// from 1; nothing when the table has no such column.
std::optional<size_t> ColumnNamed(const AnswerTable& tabel, std::string_view naam);

// The table's columns for a message: "respondent, leeftijd, opleiding"; "1 tot en met 3"
// without a header.
std::string ColumnsText(const AnswerTable& tabel);

// How many columns the table has: its header's, or its widest record's.
size_t ColumnCount(const AnswerTable& tabel);

} // namespace Coding
