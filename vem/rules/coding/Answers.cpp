#include "rules/coding/Answers.h"

#include "rules/text/Text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Coding {

namespace {

// How many data lines tell whether the first is a header.
constexpr size_t kLinesLookedAt = 50;

bool EndsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

bool IsBlank(std::string_view text) {
    return TrimBlanks(text).empty();
}

bool IsBlankRecord(const Delimited::Record& record) {
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& f) { return IsBlank(f); });
}

bool IsNumber(std::string_view field) {
    const std::string_view text = TrimBlanks(field);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-';
    }) && std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Lower(std::string_view text) {
    std::string lower(TrimBlanks(text));
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsAnswerColumnName(std::string_view field) {
    static constexpr std::array<std::string_view, 14> kNames = {
        "antwoord", "antwoorden", "beroep", "opleiding",  "opleidingen", "tekst", "omschrijving",
        "id",       "nr",         "nummer", "respondent", "regel",       "vraag", "leeftijd"};
    const std::string lower = Lower(field);
    return std::find(kNames.begin(), kNames.end(), lower) != kNames.end();
}

void ShowControlsIn(std::vector<Answer>& answers, std::vector<int32_t>& controlLines) {
    for (Answer& answer : answers)
        if (Delimited::ShowControls(answer.tekst) > 0)
            controlLines.push_back(answer.regel);
}

// Every non-blank line an answer, numbered from `first` on.
std::vector<Answer> LineAnswers(std::string_view text, int32_t first) {
    std::vector<Answer> answers;
    int32_t line = first;
    for (std::string_view lineText : Delimited::Lines(text)) {
        if (!IsBlank(lineText))
            answers.push_back({line, std::string(lineText)});
        ++line;
    }
    return answers;
}

} // namespace

Separator TableSeparator(std::string_view fileName, std::string_view firstLine) {
    Separator separator = Separator::None;
    if (EndsWithNoCase(fileName, ".tsv"))
        separator = Separator::Tab;
    else if (EndsWithNoCase(fileName, ".csv"))
        separator =
            firstLine.find(';') == std::string_view::npos && firstLine.find(',') != std::string_view::npos
                ? Separator::Comma
                : Separator::Semicolon;
    if (separator != Separator::None && Delimited::Fields(firstLine, separator).size() < 2)
        return Separator::None;
    return separator;
}

bool IsHeader(const std::vector<Delimited::Record>& records) {
    if (records.empty())
        return false;
    const std::vector<std::string>& first = records.front().fields;
    if (std::any_of(first.begin(), first.end(), [](const std::string& f) { return IsAnswerColumnName(f); }))
        return true;
    const size_t below = std::min(records.size(), kLinesLookedAt + 1);
    for (size_t column = 0; column < first.size(); ++column) {
        if (IsBlank(first[column]) || IsNumber(first[column]))
            continue;
        size_t numbers = 0;
        bool onlyNumbers = true;
        for (size_t i = 1; i < below && onlyNumbers; ++i) {
            const std::vector<std::string>& fields = records[i].fields;
            if (column >= fields.size() || IsBlank(fields[column]))
                continue;
            onlyNumbers = IsNumber(fields[column]);
            numbers += onlyNumbers ? 1 : 0;
        }
        if (onlyNumbers && numbers > 0)
            return true;
    }
    return false;
}

AnswerTable TableOf(std::string_view text, Separator separator) {
    AnswerTable table;
    table.separator = separator;
    std::vector<Delimited::Record> records = Delimited::Records(text, separator);
    std::erase_if(records, IsBlankRecord);
    table.header = IsHeader(records);
    if (table.header) {
        table.columns = std::move(records.front().fields);
        records.erase(records.begin());
    }
    table.records = std::move(records);
    return table;
}

std::vector<Answer> AnswersOfColumn(const AnswerTable& table, size_t column) {
    std::vector<Answer> answers;
    for (const Delimited::Record& record : table.records)
        if (column < record.fields.size() && !IsBlank(record.fields[column]))
            answers.push_back({record.line, record.fields[column]});
    return answers;
}

std::optional<std::string> NotAnswersReason(std::string_view bytes) {
    return Delimited::NotTextReason(bytes);
}

AnswerFile ReadAnswers(std::string_view bytes, std::string_view fileName, size_t column) {
    const Delimited::FileText text = Delimited::TextOfFile(bytes);
    AnswerFile out;
    out.utf8 = text.utf8Lines > 0 || text.utf16 != Delimited::Unicode::None;
    out.verliesRegel = text.firstLossLine;
    out.encoding = Delimited::EncodingText(text);
    const std::string_view firstLine = std::string_view(text.text).substr(0, text.text.find_first_of("\r\n"));
    out.scheiding = TableSeparator(fileName, firstLine);
    if (out.scheiding == Separator::None) {
        out.antwoorden = LineAnswers(text.text, 1);
        ShowControlsIn(out.antwoorden, out.controlLines);
        return out;
    }
    out.column = column;
    const AnswerTable table = TableOf(text.text, out.scheiding);
    out.header = table.header;
    if (column < table.columns.size())
        out.kolom = TrimSpaces(table.columns[column]);
    out.antwoorden = AnswersOfColumn(table, column);
    ShowControlsIn(out.antwoorden, out.controlLines);
    return out;
}

std::string LineNumbersText(const std::vector<int32_t>& lines) {
    constexpr size_t kShown = 5;
    std::string text = lines.size() == 1 ? "regel " : "regels ";
    const size_t shown = std::min(lines.size(), kShown);
    for (size_t i = 0; i < shown; ++i) {
        if (i > 0)
            text += i + 1 == shown && lines.size() <= kShown ? " en " : ", ";
        text += std::to_string(lines[i]);
    }
    if (lines.size() > kShown)
        text += " en " + std::to_string(lines.size() - kShown) + " meer";
    return text;
}

std::string ReadingText(const AnswerFile& file) {
    static constexpr std::array<std::string_view, 4> kOrdinals = {"eerste", "tweede", "derde", "vierde"};
    std::string text = "Gelezen als " + file.encoding;
    if (file.scheiding != Separator::None) {
        text +=
            file.header ? "; de eerste regel is als kopregel genomen" : "; de eerste regel is geen kopregel";
        text += "; de antwoorden komen uit de ";
        text += file.column < kOrdinals.size() ? std::string(kOrdinals[file.column]) + " kolom"
                                               : "kolom " + std::to_string(file.column + 1);
        if (!file.kolom.empty())
            text += " (\"" + file.kolom + "\")";
    }
    if (file.verliesRegel > 0)
        text += "; tekens die Windows-1252 niet kent staan er als ? (vanaf regel " +
                std::to_string(file.verliesRegel) + ")";
    if (!file.controlLines.empty())
        text += "; stuurtekens staan er als \\xNN (" + LineNumbersText(file.controlLines) + ")";
    return text + ".";
}

std::vector<Answer> PastedAnswers(std::string_view tekst, int32_t eersteRegel) {
    std::vector<Answer> answers = LineAnswers(tekst, eersteRegel);
    std::vector<int32_t> controlLines;
    ShowControlsIn(answers, controlLines);
    return answers;
}

} // namespace Coding
