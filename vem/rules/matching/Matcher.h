#pragma once

#include "rules/classification/Classification.h"
#include "rules/status/CodingStatus.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Ranked, forgiving matching of what people type (an answer in a survey, a search box)
// against the classification's education names: a score from 0 to 100 per education, and
// for each typed word which word of the name it matched, and how.
namespace Matching {

// How a typed word matched: the same word, the same but for accents, with a typo, as the
// beginning of a longer word, in its plural or singular form, as an abbreviation or the
// words it stands for, (Level) by naming the education's level, which its name need not
// say, or a level word that means the same, as a part of a word or two typed words that
// are one word of the name (Compound), or as the English for a word of the name.
enum class How { Exact, WithoutAccents, Typo, Prefix, Plural, Abbreviation, Level, Compound, Translation };

// One typed word that matched one word of a name.
struct WordMatch {
    int32_t typed = 0;        // the typed word's index in Words(text)
    bool inHoofdnaam = false; // the word lies in the main name, not in the name
    uint32_t begin = 0;       // the name word's place in that field's 8-bit text (0-based)
    uint32_t length = 0;      // 0 for How::Level: no word of the name, the education's level
    How how = How::Exact;
    bool operator==(const WordMatch&) const = default;
};

// One education found: its best-matching name (a 0-based index into the synonym list),
// its score and what matched.
struct Candidate {
    int32_t education = 0;
    int32_t score = 0; // 1 to 100; 100 only when the name is exactly what was typed
    std::vector<WordMatch> matches;
};

// The typed text's words as the engine compares them (8-bit, Windows-1252, or UTF-8):
// lowered, without accents and punctuation, split at spaces, hyphens and slashes.
std::vector<std::string> Words(std::string_view cp1252);

// At most this many distinct words of a text are looked up; later ones are passed over.
inline constexpr size_t kMaxWords = 32;

struct RankOptions {
    size_t max = 10;                          // at most this many candidates; 0: all
    std::function<bool(int32_t)> admits = {}; // when set, only educations (0-based) it admits
    bool everyName = false; // score every name instead of the index's candidates (same ranking, slower)
};

// A ranking and how many educations (education numbers) the text matches in all.
struct Ranking {
    std::vector<Candidate> first; // best first, at most RankOptions::max
    int64_t count = 0;
};

// The index over one loaded classification; made once, read by any thread afterwards.
class MatchIndex {
public:
    // The index reads the educations of c while it lives: c must outlive it.
    // abbreviations: lines of the classification's abbreviations document ("abbreviation
    // words"), in Windows-1252; empty when there is none.
    explicit MatchIndex(const Classification& c, std::string_view abbreviations = {});
    ~MatchIndex();
    MatchIndex(const MatchIndex&) = delete;
    MatchIndex& operator=(const MatchIndex&) = delete;

    // The educations that match the typed text (Windows-1252), best first, one per
    // education number; ties go to the name the text covers most, then to the main
    // name, then to the synonym list's order.
    //
    // The score: every typed word weighs by how rare its word is among the names (words
    // such as "opleiding" or "en" little) and counts by how well it matched (fully when
    // exact, less as a plural, abbreviation, level, prefix or typo); the score is 100 x
    // (the typed weight matched)^0.7 x (the name's weight matched)^0.3, so a name that says
    // more than was typed scores a little lower. An education counts when a word of its
    // name matches a typed word that is not a filler word.
    std::vector<Candidate> Rank(std::string_view cp1252, const RankOptions& opties = {}) const;
    // The same, with the number of educations matched in all.
    Ranking RankCounted(std::string_view cp1252, const RankOptions& opties = {}) const;

    // Every matching name of the first max educations (0: all) in Rank's order, each
    // education's names together, its best first: one pass over the names, however many
    // names an education has.
    std::vector<std::vector<Candidate>> RankEveryName(std::string_view cp1252,
                                                      const RankOptions& opties = {}) const;

    // The text with every typed word that matches no word of the classification replaced
    // by the nearest word that does; nothing when no word was replaced.
    std::optional<std::string> Suggestion(std::string_view cp1252) const;

private:
    Ranking Ranked(std::string_view cp1252, const RankOptions& opties, bool tellen) const;
    struct Data;
    struct Search;
    std::unique_ptr<Data> d;
};

// The matching index over the classification's educations and its abbreviations, made at
// the first call (from any thread, once) and kept with the classification.
const MatchIndex& IndexOf(const Classification& c);

// A direct match: the answer, as the engine reads it, is exactly the name of the first
// education (score 100) and of no other education number.
bool IsDirectMatch(const std::vector<Candidate>& ranked);

// What becomes of an answer at a threshold (0 to 100): coded automatically when it is a
// direct match, or when its best score reaches the threshold and is clearly ahead of the
// second (kClearlyAhead points or more, or no second at all); to be checked otherwise, and
// nothing without a candidate.
inline constexpr int32_t kClearlyAhead = 10;
// Decide gives Automatisch, Controleren or Geen of the coding status.
using Status = Coding::LineStatus;
using Coding::StatusText;
Status Decide(const std::vector<Candidate>& ranked, int32_t drempel, int32_t ahead = kClearlyAhead);

} // namespace Matching
