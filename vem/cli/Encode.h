#pragma once

#include "rules/coding/AnswerBook.h"

#include "cli/Options.h"
#include "rules/coding/DecisionLevel.h"
#include "rules/matching/Matcher.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemkern {
class CSynoniemList;
}

// Coding a stream of free-text education descriptions, one a line: each line is ranked
// by the matching engine and written with the number of educations found, the best of
// them with their scores and, at a threshold, whether it can be coded automatically.
// The input is read and coded in bounded batches, so that the output follows the input
// as it comes and memory stays bounded whatever the input.
namespace VemZoek {

// At most this much of a line is looked up (and written back); the rest is passed over.
inline constexpr size_t kMaxLine = 64 * 1024;

// One input line, decoded: as UTF-8 when it is valid UTF-8, else as Windows-1252.
struct InputLine {
    std::string utf8;   // for the output
    std::string cp1252; // for matching; characters outside Windows-1252 are left out
    bool volledig;      // false when a character had to be left out of cp1252
};
InputLine DecodeLine(std::string_view bytes);

// Splits a stream into lines as they come: ended by LF, CR LF or a lone CR; a UTF-8
// byte-order mark at the start is skipped; a last line without an end counts, an empty
// end does not. Of a longer line only the first kMaxLine bytes are kept (cut before an
// unfinished UTF-8 character), and `lang` is told its number the moment it grows past.
class LineSplitter {
public:
    explicit LineSplitter(std::function<void(size_t regel)> lang)
        : mLang(std::move(lang)) {}
    // Takes the next bytes; every line they complete is appended to regels.
    void Take(std::string_view bytes, std::vector<std::string>& regels);
    // The end of the input: the last line, when it has no end of its own.
    void Finish(std::vector<std::string>& regels);
    size_t Lines() const { return mRegels; }

private:
    void EndLine(std::vector<std::string>& regels);
    std::function<void(size_t)> mLang;
    std::string mRegel;
    bool mBegonnen = false; // bytes of the current line were seen
    bool mTeLang = false;
    bool mNaCr = false; // the last byte was a CR: a LF right after it ends nothing
    bool mBegin = true; // nothing read yet (for the byte-order mark)
    std::string mBomDeel;
    size_t mRegels = 0;
};

// The look-up of one line (Windows-1252): its ranking.
using Searcher = std::function<Matching::Ranking(const std::string& cp1252, int32_t max)>;

// Reads the next bytes of the input into the buffer; 0 at its end. Returns as soon as some
// bytes are there, so that a batch ends where the input pauses.
using Reader = std::function<size_t(char* buffer, size_t size)>;

// A table's columns carried into the output before each line's own: their names (UTF-8),
// and per input line its values.
struct CarriedColumns {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> values;
};

struct EncodeSettings {
    int32_t max = 5;
    unsigned draden = 1;
    Format formaat = Format::Tsv;
    std::optional<int32_t> drempel;                          // --drempel: a status per line
    Coding::DecisionLevel niveau = Coding::kStandaardNiveau; // --niveau-van-codering
    const CarriedColumns* behouden = nullptr;                // --behoud
    std::FILE* voortgang = nullptr;                          // a progress bar goes here; nullptr for none
    int64_t grootte = 0;           // the input's size in bytes, when known (for the bar)
    std::FILE* meldingen = stderr; // notes on lines that are too long
    // --antwoordenboek: looked up before the engine; the output gets a status (at the
    // default threshold without --drempel) and a column "bron".
    const Coding::BookLookup* book = nullptr;
};

struct EncodeSummary {
    size_t regels = 0;
    size_t automatisch = 0;
};

// Codes every line of the input and hands the output to schrijf in pieces, in the order of
// the lines; klaar is called after each batch (to flush). Throws what lees, zoeker or
// schrijf throw.
EncodeSummary Encode(const Reader& lees, const Searcher& zoeker, const vemkern::CSynoniemList& opleidingen,
                     const EncodeSettings& instellingen, const std::function<void(std::string_view)>& schrijf,
                     const std::function<void()>& klaar = {});

// The closing line of a coding with a threshold: the share coded automatically.
std::string SummaryText(const EncodeSummary& samenvatting, int32_t drempel, Coding::DecisionLevel niveau);

// A progress bar on one line, redrawn at most ten times a second, wiped at the end: the
// share of the input read and the lines coded.
class Progress {
public:
    Progress(std::FILE* uit, int64_t totaal);
    ~Progress();
    void Advance(int64_t gelezen, size_t regels);

private:
    void Draw(int64_t gelezen, size_t regels);
    std::FILE* mUit;
    int64_t mTotaal;
    int64_t mVorige = 0; // steady-clock milliseconds of the last drawing
    bool mGetekend = false;
};

} // namespace VemZoek
