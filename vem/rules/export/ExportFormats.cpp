#include "rules/export/ExportFormats.h"

#include "rules/delimited/Fields.h"

#include <algorithm>
#include <cstring>
#include <vemkern/VemError.h>

namespace ExportFormats {

namespace {

// Changes A to Z only, whatever the locale; accented Windows-1252 bytes pass through as they are.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only the text is lowered, so the suffix must be given in lower case. The size test comes first
// because the subtraction below would otherwise wrap around.
bool EndsWithNoCase(std::string_view text, std::string_view lowerSuffix) {
    if (text.size() < lowerSuffix.size())
        return false;
    auto tail = text.substr(text.size() - lowerSuffix.size());
    return std::equal(tail.begin(), tail.end(), lowerSuffix.begin(),
                      [](char a, char b) { return LowerAscii(a) == b; });
}

// Returns the position just after the copied bytes, so that calls can be chained. An empty view
// may hold a null pointer, which memcpy must not get even for zero bytes.
char* Copy(char* to, std::string_view text) {
    if (!text.empty())
        std::memcpy(to, text.data(), text.size());
    return to + text.size();
}

// Columns 1 to 3 each followed by a space, column 4 padded with spaces to kNameWidth, then
// column 5 and `tail`: the line is laid out in spaces and the columns copied in.
void AppendTextLine(std::string& out, const Columns& columns, std::string_view tail, const char* where) {
    if (columns[3].size() > kNameWidth)
        throw vemkern::VemError(kErrNameTooLong, where,
                                "Column 4 holds " + std::to_string(columns[3].size()) +
                                    " characters; the name column of a text export holds at most " +
                                    std::to_string(kNameWidth) + ": " + std::string(columns[3]));
    const size_t start = out.size();
    out.append(columns[0].size() + columns[1].size() + columns[2].size() + 3 + kNameWidth +
                   columns[4].size() + tail.size(),
               ' ');
    char* at = out.data() + start;
    for (size_t i = 0; i < 3; ++i)
        at = Copy(at, columns[i]) + 1;
    Copy(at, columns[3]);
    Copy(Copy(at + kNameWidth, columns[4]), tail);
}

bool WrittenAsItIs(std::string_view field) {
    return Delimited::WrittenAsItIs(field, Delimited::Separator::Semicolon);
}

} // namespace

std::optional<Format> FormatOfPath(std::string_view path) {
    if (EndsWithNoCase(path, ".txt"))
        return Format::Text;
    if (EndsWithNoCase(path, ".csv"))
        return Format::Csv;
    return std::nullopt;
}

void AppendTextHeaderLine(std::string& out, const Columns& headers) {
    AppendTextLine(out, headers, kLineEnd, "ExportFormats.AppendTextHeaderLine");
}

void AppendTextRecordLine(std::string& out, const Columns& row) {
    AppendTextLine(out, row, " \r\n", "ExportFormats.AppendTextRecordLine");
}

void AppendCsvRecordLine(std::string& out, const Columns& row) {
    if (std::all_of(row.begin(), row.end(), WrittenAsItIs)) { // the usual line, laid out at once
        size_t size = kLineEnd.size();
        for (std::string_view field : row)
            size += field.size() + 1;
        const size_t start = out.size();
        out.resize(start + size);
        char* at = out.data() + start;
        for (std::string_view field : row) {
            at = Copy(at, field);
            *at++ = ';';
        }
        Copy(at, kLineEnd);
        return;
    }
    for (std::string_view field : row) {
        Delimited::AppendField(out, field, Delimited::Separator::Semicolon);
        out.push_back(';');
    }
    out.append(kLineEnd);
}

void AppendCsvHeaderLine(std::string& out) {
    out.append(kCsvHeader);
    out.append(kLineEnd);
}

} // namespace ExportFormats
