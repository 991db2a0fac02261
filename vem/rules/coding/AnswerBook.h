#pragma once

#include "rules/classification/Classification.h"
#include "rules/coding/CodingTable.h"
#include "rules/matching/Matcher.h"
#include "rules/status/CodingStatus.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Conversion {
class Tables;
}

// The answer book (antwoordenboek): answers coders decided before, each with the education
// they were coded to, looked up before the engine. Its file is a UTF-8 tsv with a header,
//   antwoord  opleidingsnummer  VEM-code  aantal  gewijzigd
// one line per answer text and education number, sorted by text and number, so that two
// versions of a book compare line by line. The answer text is kept as the engine reads it
// (lower case, without accents and punctuation, words separated by one space), so that
// "Leraar, basisonderwijs" and "leraar basisonderwijs" are one entry.
namespace Coding {

struct BookEntry {
    std::string text;    // normalised (BookKey), Windows-1252
    std::string number;  // the education number
    std::string vemCode; // its VEM code when it was added
    int64_t count = 1;   // how often coders decided so
    std::string changed; // the day it was last added to, "2027-01-05"
    bool operator==(const BookEntry&) const = default;
};

// An answer as the book keys it.
std::string BookKey(std::string_view answer);

class AnswerBook {
public:
    // One more decision of an answer for an education: a new entry, or the entry's count
    // one higher and its day the given one. Answers without words are left out.
    void Add(std::string_view answer, std::string_view number, std::string_view vemCode, std::string_view day,
             int64_t count = 1);
    // The entries of an answer (any form of it), by number.
    std::span<const BookEntry> Find(std::string_view answer) const;
    const std::vector<BookEntry>& Entries() const { return mEntries; }

private:
    std::vector<BookEntry> mEntries; // by text, then number
};

// The book's file: the header, then its entries, "\n" line ends.
inline constexpr std::string_view kBookHeader = "antwoord\topleidingsnummer\tVEM-code\taantal\tgewijzigd";
std::string BookText(const AnswerBook& book);
// A book's file read (UTF-8, Windows-1252 or UTF-16 as every table file). Raises
// vemkern::VemError (kErrInvalidArgument) with a Dutch reason and the line for a file that
// is no answer book: no header, a line without its five columns, a count that is no number.
AnswerBook ParseBook(std::string_view bytes);

// Two books as one: counts added up, the later day kept.
AnswerBook Merge(const AnswerBook& a, const AnswerBook& b);
// Answer texts the book holds more than one education number for.
struct Conflict {
    std::string text;
    std::vector<std::string> numbers;
};
std::vector<Conflict> Conflicts(const AnswerBook& book);
// "2 antwoorden met meer dan één opleidingsnummer:" and a line per conflict (Windows-1252).
std::string ConflictsText(const std::vector<Conflict>& conflicts);

// A line's decision taken into the book: a chosen education (gekozen, or when
// withAutomatic an automatisch line a person confirmed). Returns whether it was taken.
bool Learn(AnswerBook& book, const CodedLine& line, const Classification& c, std::string_view day,
           bool withAutomatic);

// The gekozen lines of a saved coding result (its text, Windows-1252) taken into the book;
// nothing, and the book as it was, when the text is no result. Returns how many were taken.
std::optional<size_t> LearnFromResult(AnswerBook& book, std::string_view result, const Classification& c,
                                      std::string_view day);

// Entries whose education number the classification no longer has; newCode is the field
// code the changes table gives the entry's old one (empty when it gives none).
struct StaleEntry {
    BookEntry entry;
    std::string newCode;
};
std::vector<StaleEntry> StaleEntries(const AnswerBook& book, const Classification& c,
                                     const Conversion::Tables* changes);
// One line per stale entry: "antwoord "kok": opleidingsnummer 100009 bestaat niet meer
// (veldcode 3381 is nu 3811)".
std::string StaleText(const std::vector<StaleEntry>& stale);
// What a status line says of them: "" for none, else ", 2 met een opleidingsnummer dat niet
// meer bestaat" and, when the changes table follows some, "; 1 daarvan heeft volgens de
// wijzigingentabel een nieuwe code (3381 is nu 3811)".
std::string StaleSummary(const std::vector<StaleEntry>& stale);

inline constexpr std::string_view kFromBook = "uit antwoordenboek";

// The book made ready to look answers up in one classification.
class BookLookup {
public:
    BookLookup(const AnswerBook& book, const Classification& c);
    // The book's decision of an answer: its education (score 100), automatisch; or, when
    // the book holds more than one number for the text, each of them, controleren. Nothing
    // when the book does not know the answer (or none of its numbers exists any more).
    struct Hit {
        std::vector<Matching::Candidate> candidates;
        LineStatus status = LineStatus::Automatisch;
    };
    std::optional<Hit> Find(std::string_view answer) const;

private:
    const AnswerBook& mBook;
    std::unordered_map<std::string, int32_t> mEducationOf; // number -> its first name
};

// A line the book knows coded from it, unless a person decided it: its education at 100,
// automatisch; with more than one number controleren, the second best at 100 too, so that
// another threshold decides alike. Returns whether the book knew it.
bool ApplyBookHit(CodedLine& line, const BookLookup& lookup);

// A line's candidate list with the book's educations for its answer in front (each at 100,
// both of a conflict), the engine's others after them, at most `max` in all. Returns how
// many in front came from the book (0 when the book does not know the answer).
size_t PutBookFirst(std::vector<Matching::Candidate>& ranked, const BookLookup& lookup,
                    std::string_view answer, size_t max);

// The table's decisions the book lacks taken in (gekozen lines, and automatisch ones whose
// `confirmed` flag is set): `taken` keeps per line the education already taken (-1 none),
// so that saving again adds nothing twice. Returns how many were taken.
size_t LearnNew(AnswerBook& book, const std::vector<CodedLine>& lines, const std::vector<uint8_t>& confirmed,
                std::vector<int32_t>& taken, const Classification& c, std::string_view day);

} // namespace Coding
