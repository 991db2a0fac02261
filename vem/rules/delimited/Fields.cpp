#include "rules/delimited/Fields.h"

#include <cstring>

namespace Delimited {

namespace {

bool IsBlank(char c, char separator) {
    return c == ' ' || (c == '\t' && separator != '\t');
}

size_t SkipBlanks(std::string_view text, size_t at, char separator) {
    while (at < text.size() && IsBlank(text[at], separator))
        ++at;
    return at;
}

bool EndsField(std::string_view text, size_t at, char separator) {
    return at == text.size() || text[at] == '\r' || text[at] == '\n' ||
           (separator != '\0' && text[at] == separator);
}

// The closing quote of a quoted field whose opening quote is at `open`, when only blanks
// stand between it and the field's end; npos when there is no such quote.
size_t ClosingQuote(std::string_view text, size_t open, char separator) {
    size_t from = open + 1;
    for (;;) {
        const size_t quote = text.find('"', from);
        if (quote == std::string_view::npos)
            return quote;
        if (quote + 1 < text.size() && text[quote + 1] == '"') {
            from = quote + 2;
            continue;
        }
        return EndsField(text, SkipBlanks(text, quote + 1, separator), separator) ? quote
                                                                                  : std::string_view::npos;
    }
}

// The quoted text between the quotes, its doubled quotes single; counts the line ends in it.
std::string Unquoted(std::string_view inside, int32_t& lineEnds) {
    std::string value;
    value.reserve(inside.size());
    for (size_t i = 0; i < inside.size(); ++i) {
        const char c = inside[i];
        if (c == '\n' || (c == '\r' && (i + 1 == inside.size() || inside[i + 1] != '\n')))
            ++lineEnds;
        value += c;
        if (c == '"')
            ++i; // the second of a doubled quote
    }
    return value;
}

size_t PlainFieldEnd(std::string_view text, size_t at, char separator) {
    const char ends[] = {'\r', '\n', separator};
    const size_t end = text.find_first_of(std::string_view(ends, separator == '\0' ? 2 : 3), at);
    return end == std::string_view::npos ? text.size() : end;
}

void AppendAll(std::string& out, std::string_view field, bool quoted) {
    if (!quoted) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

bool NeedsQuotes(std::string_view field, char separator) {
    for (char c : field)
        if (c == '"' || c == '\r' || c == '\n' || (c == separator && separator != '\0'))
            return true;
    return false;
}

template <typename Text>
void AppendRecordOf(std::string& out, std::span<const Text> fields, Separator separator,
                    std::string_view lineEnd) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += SeparatorChar(separator);
        AppendField(out, fields[i], separator);
    }
    out += lineEnd;
}

} // namespace

char SeparatorChar(Separator separator) {
    switch (separator) {
    case Separator::Tab:
        return '\t';
    case Separator::Semicolon:
        return ';';
    case Separator::Comma:
        return ',';
    case Separator::None:
        break;
    }
    return '\0';
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t begin = 0;
    while (begin < text.size()) {
        const size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(begin));
            break;
        }
        lines.push_back(text.substr(begin, end - begin));
        begin = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

std::vector<Record> Records(std::string_view text, Separator separator) {
    const char sep = SeparatorChar(separator);
    std::vector<Record> records;
    int32_t line = 1;
    size_t at = 0;
    while (at < text.size()) {
        Record record{line, {}};
        int32_t lineEnds = 0;
        for (;;) {
            const size_t start = SkipBlanks(text, at, sep);
            const size_t close = sep != '\0' && start < text.size() && text[start] == '"'
                                     ? ClosingQuote(text, start, sep)
                                     : std::string_view::npos;
            if (close != std::string_view::npos) {
                record.fields.push_back(Unquoted(text.substr(start + 1, close - start - 1), lineEnds));
                at = SkipBlanks(text, close + 1, sep);
            } else {
                const size_t end = PlainFieldEnd(text, at, sep);
                record.fields.emplace_back(text.substr(at, end - at));
                at = end;
            }
            if (at < text.size() && sep != '\0' && text[at] == sep) {
                ++at;
                continue;
            }
            break;
        }
        if (at < text.size())
            at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
        line += lineEnds + 1;
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<std::string> Fields(std::string_view line, Separator separator) {
    std::vector<Record> records = Records(line, separator);
    if (records.empty())
        return {std::string()};
    return std::move(records.front().fields);
}

// A spreadsheet opening the file runs a field that begins with one of these as a formula
// (=HYPERLINK(...), +1+cmd|...); an apostrophe before it makes it text.
bool StartsLikeAFormula(std::string_view field) {
    return !field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos;
}

bool NeedsFormulaGuard(std::string_view field) {
    const size_t begin = field.find_first_not_of('\'');
    return begin != std::string_view::npos && StartsLikeAFormula(field.substr(begin));
}

std::string WithoutFormulaGuard(std::string field) {
    if (!field.empty() && field.front() == '\'' && NeedsFormulaGuard(std::string_view(field).substr(1)))
        field.erase(0, 1);
    return field;
}

bool WrittenAsItIs(std::string_view field, Separator separator) {
    return !NeedsQuotes(field, SeparatorChar(separator)) && !NeedsFormulaGuard(field);
}

void AppendField(std::string& out, std::string_view field, Separator separator) {
    const bool quoted = NeedsQuotes(field, SeparatorChar(separator));
    if (!NeedsFormulaGuard(field)) {
        AppendAll(out, field, quoted);
        return;
    }
    std::string guarded;
    guarded.reserve(field.size() + 1);
    guarded += '\'';
    guarded += field;
    AppendAll(out, guarded, quoted);
}

void AppendRecord(std::string& out, std::span<const std::string_view> fields, Separator separator,
                  std::string_view lineEnd) {
    AppendRecordOf(out, fields, separator, lineEnd);
}

void AppendRecord(std::string& out, std::span<const std::string> fields, Separator separator,
                  std::string_view lineEnd) {
    AppendRecordOf(out, fields, separator, lineEnd);
}

void AppendEscapedField(std::string& out, std::string_view field) {
    for (char c : field)
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
}

} // namespace Delimited
