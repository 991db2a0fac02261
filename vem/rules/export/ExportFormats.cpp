#include "rules/export/ExportFormats.h"

#include <algorithm>
#include <cstring>
#include <vemkern/VemError.h>

namespace ExportFormats {

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EndsWithNoCase(std::string_view text, std::string_view lowerSuffix) {
    if (text.size() < lowerSuffix.size())
        return false;
    auto tail = text.substr(text.size() - lowerSuffix.size());
    return std::equal(tail.begin(), tail.end(), lowerSuffix.begin(),
                      [](char a, char b) { return LowerAscii(a) == b; });
}

// The name column: the text, then spaces up to kNameWidth.
void AppendPaddedName(std::string& out, std::string_view name, const char* where) {
    if (name.size() > kNameWidth)
        throw vemkern::VemError(kErrNameTooLong, where,
                                "Column 4 holds " + std::to_string(name.size()) +
                                    " characters; the name column of a text export holds at most " +
                                    std::to_string(kNameWidth) + ": " + std::string(name));
    out.append(name);
    out.append(kNameWidth - name.size(), ' ');
}

void AppendTextLine(std::string& out, const Columns& columns, const char* where) {
    for (size_t i = 0; i < 3; ++i) {
        out.append(columns[i]);
        out.push_back(' ');
    }
    AppendPaddedName(out, columns[3], where);
    out.append(columns[4]);
}

bool Contains(std::string_view text, char c) {
    return !text.empty() && std::memchr(text.data(), c, text.size()) != nullptr;
}

bool NeedsQuotes(std::string_view field) {
    return Contains(field, ';') || Contains(field, '"');
}

// A field holding the separator or a quote is quoted, its quotes doubled.
void AppendCsvField(std::string& out, std::string_view field) {
    if (!NeedsQuotes(field)) {
        out.append(field);
        return;
    }
    out.push_back('"');
    for (char c : field) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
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
    AppendTextLine(out, headers, "ExportFormats.AppendTextHeaderLine");
    out.append(kLineEnd);
}

void AppendTextRecordLine(std::string& out, const Columns& row) {
    AppendTextLine(out, row, "ExportFormats.AppendTextRecordLine");
    out.push_back(' ');
    out.append(kLineEnd);
}

void AppendCsvRecordLine(std::string& out, const Columns& row) {
    for (std::string_view field : row) {
        AppendCsvField(out, field);
        out.push_back(';');
    }
    out.append(kLineEnd);
}

void AppendCsvHeaderLine(std::string& out) {
    out.append(kCsvHeader);
    out.append(kLineEnd);
}

} // namespace ExportFormats
