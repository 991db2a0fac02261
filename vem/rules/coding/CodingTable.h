#pragma once

#include "rules/classification/Classification.h"
#include "rules/coding/Answers.h"
#include "rules/matching/Matcher.h"
#include "rules/status/CodingStatus.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The table of the coding window as plain values: per answer the education chosen for it,
// its score and its status, the threshold that codes answers automatically, a person's
// decisions, and the result file that keeps them.
namespace Coding {

struct CodedLine {
    int32_t regel = 0;
    std::string antwoord;
    LineStatus status = LineStatus::Open;
    int32_t opleiding = -1;   // the chosen or best name (0-based into the synonym list); -1 none
    int32_t score = 0;        // its score, 0 to 100
    int32_t tweede = -1;      // the second best score, -1 when there was none
    bool doorPersoon = false; // gekozen, or geen, by a person: kept when coded again
    std::vector<std::string> behouden = {}; // a table's columns carried into the result (an id)
};

std::vector<CodedLine> LinesOf(std::vector<Answer> antwoorden);

inline constexpr int32_t kStandaardDrempel = 80;
// A threshold as the window keeps it: 0 to 100.
int32_t ClampThreshold(int32_t drempel);
// A stored value as a threshold: a whole number, clamped to 0 to 100; anything else
// (nothing stored, a word, a number beyond 32 bits) kStandaardDrempel.
int32_t ThresholdOf(std::string_view opgeslagen);

// Codes a line from the engine's candidates at the threshold (Matching::Decide); a line a
// person decided stays as it is.
void ApplyCandidates(CodedLine& regel, const std::vector<Matching::Candidate>& gerangschikt, int32_t drempel);
// Codes a line with the engine (its two best candidates).
void CodeLine(const Matching::MatchIndex& index, CodedLine& regel, int32_t drempel);
// A line the engine coded, decided again at another threshold from its two best scores.
void Redecide(CodedLine& regel, int32_t drempel);
void ApplyThreshold(std::vector<CodedLine>& regels, int32_t drempel);

// A person's decisions.
void Choose(CodedLine& regel, const Matching::Candidate& kandidaat);
void ChooseNone(CodedLine& regel);

bool IsToCheck(const CodedLine& regel);
// The first line to check after line `na` (wrapping round; every line when na is none).
std::optional<size_t> NextToCheck(const std::vector<CodedLine>& regels, std::optional<size_t> na);

// What the table counts, for the status bar.
struct Counts {
    size_t regels = 0, open = 0, automatisch = 0, gekozen = 0, controleren = 0, geen = 0;
};
Counts CountLines(const std::vector<CodedLine>& regels);
// "1.234 regels: 1.000 automatisch, 34 gekozen, 150 controleren, 50 geen" (and "… nog te coderen").
std::string CountsText(const Counts& aantallen);

// ---- the result file ----

enum class ResultFormat { Csv, Tsv };
// By the file's extension: .tsv is tab-separated, anything else csv with ";".
ResultFormat ResultFormatOfPath(std::string_view path);

// Its first line: "regel;antwoord;VEM-code;opleidingsnummer;naam;score;status" (tabs in tsv).
std::string ResultHeader(ResultFormat format);
// The file in Windows-1252, CR LF line ends: the header, then per line its number, the
// answer, the chosen education's VEM code, number and name, its score and the status
// (code, number, name and score empty without an education). Fields are written by the
// delimited-text rule (Delimited::AppendField), in tsv as in csv: a field holding the
// separator, a quote or a line end in quotes, one that looks like a formula after an
// apostrophe. (Results written before kept a tsv line whole by turning tabs and line ends
// into spaces; they read as they did.)
// Columns carried from the answers' table (behoudenKoppen, their header's names) come first,
// each line's own values under them.
std::string ResultText(const std::vector<CodedLine>& regels, const Classification& c, ResultFormat format,
                       const std::vector<std::string>& behoudenKoppen = {});

// Whether a file's text (Windows-1252) is such a result: its first line is the header.
bool IsResultText(std::string_view tekst);
// The lines of a result read back: a person's decisions kept as decided; the engine's lines
// with their education, to be coded again. An education the classification does not know
// (by its number, then its name) leaves the line open.
struct ParsedResult {
    std::vector<CodedLine> lines;
    std::vector<int32_t> unknownStatusLines; // 1-based file lines whose status names none
    std::vector<std::string> carried;        // the names of the columns before the result's own
};
ParsedResult ParseResult(std::string_view tekst, const Classification& c);
// For the status line: "" when every status was known, else "; een onbekende status op
// regel 4 en 9 (die regels worden opnieuw gecodeerd)".
std::string UnknownStatusText(const ParsedResult& result);

} // namespace Coding
