#include "rules/coding/AnswerBook.h"

#include "rules/conversion/ConversionTables.h"
#include "rules/delimited/Fields.h"
#include "rules/delimited/FileText.h"
#include "rules/export/ExportEncoding.h"

#include <vemkern/VemError.h>

#include <algorithm>
#include <charconv>

namespace Coding {

namespace {

constexpr size_t kColumns = 5;

bool Before(const BookEntry& a, std::string_view text, std::string_view number) {
    const std::string_view entryText(a.text), entryNumber(a.number);
    return entryText < text || (entryText == text && entryNumber < number);
}

[[noreturn]] void NoBook(const std::string& reason) {
    throw vemkern::VemError(vemkern::kErrInvalidArgument, "Coding.ParseBook", reason);
}

std::string LineText(int32_t line) {
    return "regel " + std::to_string(line);
}

std::string Trimmed(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return {};
    return std::string(text.substr(begin, text.find_last_not_of(" \t") - begin + 1));
}

std::optional<int64_t> CountOf(std::string_view text) {
    int64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < 1)
        return std::nullopt;
    return count;
}

bool HoldsControl(const std::string& field) {
    return std::any_of(field.begin(), field.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 32 || u == 127;
    });
}

using Field = vemkern::CSynoniemList::Field;

std::string_view FieldOf(const Classification& c, int32_t education, Field field) {
    return c.moSynoniemList.View(education + 1, field);
}

} // namespace

std::string BookKey(std::string_view answer) {
    std::string key;
    for (const std::string& word : Matching::Words(answer)) {
        if (!key.empty())
            key += ' ';
        key += word;
    }
    return key;
}

void AnswerBook::Add(std::string_view answer, std::string_view number, std::string_view vemCode,
                     std::string_view day, int64_t count) {
    const std::string text = BookKey(answer);
    if (text.empty() || number.empty())
        return;
    const auto at = std::lower_bound(
        mEntries.begin(), mEntries.end(), std::pair{text, number},
        [](const BookEntry& e, const auto& key) { return Before(e, key.first, key.second); });
    if (at != mEntries.end() && at->text == text && at->number == number) {
        at->count += count;
        at->changed = std::max(at->changed, std::string(day));
        if (!vemCode.empty())
            at->vemCode = std::string(vemCode);
        return;
    }
    mEntries.insert(at, {text, std::string(number), std::string(vemCode), count, std::string(day)});
}

std::span<const BookEntry> AnswerBook::Find(std::string_view answer) const {
    const std::string text = BookKey(answer);
    const auto [begin, end] =
        std::equal_range(mEntries.begin(), mEntries.end(), text, [](const auto& a, const auto& b) {
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, BookEntry>)
                return a.text < b;
            else
                return a < b.text;
        });
    return {begin, end};
}

std::string BookText(const AnswerBook& book) {
    std::string out = std::string(kBookHeader) + "\n";
    for (const BookEntry& e : book.Entries()) {
        const std::string fields[] = {ExportEncoding::Cp1252ToUtf8(e.text),
                                      ExportEncoding::Cp1252ToUtf8(e.number),
                                      ExportEncoding::Cp1252ToUtf8(e.vemCode), std::to_string(e.count),
                                      ExportEncoding::Cp1252ToUtf8(e.changed)};
        Delimited::AppendRecord(out, fields, Delimited::Separator::Tab, "\n");
    }
    return out;
}

AnswerBook ParseBook(std::string_view bytes) {
    if (const std::optional<std::string> reason = Delimited::NotTextReason(bytes))
        NoBook("het is geen antwoordenboek: " + *reason);
    const Delimited::FileText text = Delimited::TextOfFile(bytes);
    const std::vector<Delimited::Record> records = Delimited::Records(text.text, Delimited::Separator::Tab);
    if (records.empty() ||
        Delimited::Fields(std::string(kBookHeader), Delimited::Separator::Tab) != records[0].fields)
        NoBook("het is geen antwoordenboek: de eerste regel is niet \"antwoord, opleidingsnummer, VEM-code, "
               "aantal, "
               "gewijzigd\" gescheiden door tabs");
    AnswerBook book;
    for (size_t i = 1; i < records.size(); ++i) {
        std::vector<std::string> fields = records[i].fields;
        for (std::string& field : fields)
            field = Delimited::WithoutFormulaGuard(std::move(field));
        if (fields.size() == 1 && Trimmed(fields[0]).empty())
            continue;
        if (fields.size() != kColumns)
            NoBook(LineText(records[i].line) + " heeft " + std::to_string(fields.size()) +
                   " kolommen in plaats van 5");
        // An answer's own line breaks and controls go in its key; the other columns are codes.
        if (std::any_of(fields.begin() + 1, fields.end(), HoldsControl))
            NoBook(LineText(records[i].line) + " bevat stuurtekens buiten het antwoord");
        const std::optional<int64_t> count = CountOf(Trimmed(fields[3]));
        if (!count)
            NoBook(LineText(records[i].line) + ": het aantal \"" + fields[3] +
                   "\" is geen positief geheel getal");
        const std::string number = Trimmed(fields[1]);
        if (BookKey(fields[0]).empty() || number.empty())
            NoBook(LineText(records[i].line) + " heeft geen antwoord of geen opleidingsnummer");
        book.Add(fields[0], number, Trimmed(fields[2]), Trimmed(fields[4]), *count);
    }
    return book;
}

AnswerBook Merge(const AnswerBook& a, const AnswerBook& b) {
    AnswerBook merged = a;
    for (const BookEntry& e : b.Entries())
        merged.Add(e.text, e.number, e.vemCode, e.changed, e.count);
    return merged;
}

std::vector<Conflict> Conflicts(const AnswerBook& book) {
    std::vector<Conflict> conflicts;
    const std::vector<BookEntry>& entries = book.Entries();
    for (size_t i = 0; i < entries.size();) {
        size_t end = i + 1;
        while (end < entries.size() && entries[end].text == entries[i].text)
            ++end;
        if (end - i > 1) {
            Conflict conflict{entries[i].text, {}};
            for (size_t j = i; j < end; ++j)
                conflict.numbers.push_back(entries[j].number);
            conflicts.push_back(std::move(conflict));
        }
        i = end;
    }
    return conflicts;
}

std::string ConflictsText(const std::vector<Conflict>& conflicts) {
    if (conflicts.empty())
        return {};
    std::string text = std::to_string(conflicts.size()) +
                       (conflicts.size() == 1 ? " antwoord met meer dan \xE9\xE9n opleidingsnummer:\n"
                                              : " antwoorden met meer dan \xE9\xE9n opleidingsnummer:\n");
    for (const Conflict& conflict : conflicts) {
        text += "  \"" + conflict.text + "\":";
        for (size_t i = 0; i < conflict.numbers.size(); ++i)
            text += (i == 0 ? " " : ", ") + conflict.numbers[i];
        text += "\n";
    }
    return text;
}

bool Learn(AnswerBook& book, const CodedLine& line, const Classification& c, std::string_view day,
           bool withAutomatic) {
    const bool decided =
        line.status == LineStatus::Gekozen || (withAutomatic && line.status == LineStatus::Automatisch);
    if (!decided || line.opleiding < 0 || line.opleiding >= c.Count() || BookKey(line.antwoord).empty())
        return false;
    book.Add(line.antwoord, FieldOf(c, line.opleiding, Field::Opleidingsnummer),
             FieldOf(c, line.opleiding, Field::SynVEMCode), day);
    return true;
}

std::optional<size_t> LearnFromResult(AnswerBook& book, std::string_view result, const Classification& c,
                                      std::string_view day) {
    if (!IsResultText(result))
        return std::nullopt;
    size_t taken = 0;
    for (const CodedLine& line : ParseResult(result, c).lines)
        taken += Learn(book, line, c, day, false) ? 1 : 0;
    return taken;
}

std::vector<StaleEntry> StaleEntries(const AnswerBook& book, const Classification& c,
                                     const Conversion::Tables* changes) {
    std::unordered_map<std::string_view, bool> known;
    for (int32_t i = 0; i < c.Count(); ++i)
        known[FieldOf(c, i, Field::Opleidingsnummer)] = true;
    std::vector<StaleEntry> stale;
    for (const BookEntry& e : book.Entries()) {
        if (known.contains(e.number))
            continue;
        const Conversion::Change* change =
            changes && e.vemCode.size() >= 6 ? changes->ChangeOf(e.vemCode.substr(2, 4)) : nullptr;
        stale.push_back({e, change ? change->nieuw : std::string()});
    }
    return stale;
}

std::string StaleSummary(const std::vector<StaleEntry>& stale) {
    if (stale.empty())
        return {};
    std::string out = ", " + std::to_string(stale.size()) + " met een opleidingsnummer dat niet meer bestaat";
    std::string followed;
    size_t count = 0;
    for (const StaleEntry& s : stale) {
        if (s.newCode.empty())
            continue;
        followed += (count++ == 0 ? "" : ", ") + s.entry.vemCode.substr(2, 4) + " is nu " + s.newCode;
    }
    if (count > 0)
        out += "; " + std::to_string(count) + " daarvan " + (count == 1 ? "heeft" : "hebben") +
               " volgens de wijzigingentabel een nieuwe code (" + followed + ")";
    return out;
}

std::string StaleText(const std::vector<StaleEntry>& stale) {
    std::string text;
    for (const StaleEntry& s : stale) {
        text +=
            "antwoord \"" + s.entry.text + "\": opleidingsnummer " + s.entry.number + " bestaat niet meer";
        if (!s.newCode.empty())
            text += " (veldcode " + s.entry.vemCode.substr(2, 4) + " is nu " + s.newCode + ")";
        text += "\n";
    }
    return text;
}

BookLookup::BookLookup(const AnswerBook& book, const Classification& c)
    : mBook(book) {
    for (int32_t i = 0; i < c.Count(); ++i)
        mEducationOf.emplace(std::string(FieldOf(c, i, Field::Opleidingsnummer)), i);
}

std::optional<BookLookup::Hit> BookLookup::Find(std::string_view answer) const {
    Hit hit;
    for (const BookEntry& e : mBook.Find(answer)) {
        const auto education = mEducationOf.find(e.number);
        if (education != mEducationOf.end())
            hit.candidates.push_back({education->second, 100, {}});
    }
    if (hit.candidates.empty())
        return std::nullopt;
    hit.status = hit.candidates.size() == 1 ? LineStatus::Automatisch : LineStatus::Controleren;
    return hit;
}

bool ApplyBookHit(CodedLine& line, const BookLookup& lookup) {
    if (line.doorPersoon)
        return false;
    const std::optional<BookLookup::Hit> hit = lookup.Find(line.antwoord);
    if (!hit)
        return false;
    line.opleiding = hit->candidates[0].education;
    line.score = 100;
    line.tweede = hit->candidates.size() > 1 ? 100 : -1;
    line.status = hit->status;
    return true;
}

size_t PutBookFirst(std::vector<Matching::Candidate>& ranked, const BookLookup& lookup,
                    std::string_view answer, size_t max) {
    std::optional<BookLookup::Hit> hit = lookup.Find(answer);
    if (!hit)
        return 0;
    std::erase_if(ranked, [&](const Matching::Candidate& engine) {
        return std::ranges::any_of(hit->candidates, [&](const Matching::Candidate& book) {
            return book.education == engine.education;
        });
    });
    const size_t fromBook = std::min(hit->candidates.size(), max);
    ranked.insert(ranked.begin(), hit->candidates.begin(),
                  hit->candidates.begin() + static_cast<std::ptrdiff_t>(fromBook));
    if (ranked.size() > max)
        ranked.resize(max);
    return fromBook;
}

size_t LearnNew(AnswerBook& book, const std::vector<CodedLine>& lines, const std::vector<uint8_t>& confirmed,
                std::vector<int32_t>& taken, const Classification& c, std::string_view day) {
    taken.resize(lines.size(), -1);
    size_t count = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool sure = i < confirmed.size() && confirmed[i] != 0;
        if (taken[i] == lines[i].opleiding || !Learn(book, lines[i], c, day, sure))
            continue;
        taken[i] = lines[i].opleiding;
        ++count;
    }
    return count;
}

} // namespace Coding
