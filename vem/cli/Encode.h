#pragma once

#include "cli/Options.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vemkern {
class CSynoniemList;
}

// Coding a file of free-text education descriptions, one a line: each line's words are
// looked up as the search window's filter would, and the line is written with the number
// of educations found and the first of them.
namespace VemZoek {

// The lines of a file: ended by LF, CR LF or a lone CR; a UTF-8 byte-order mark at the
// start is skipped; a last line without an end counts, an empty end does not.
std::vector<std::string_view> SplitLines(std::string_view inhoud);

// One input line, decoded: as UTF-8 when it is valid UTF-8, else as Windows-1252.
struct InputLine {
    std::string utf8;   // for the output
    std::string cp1252; // for matching; characters outside Windows-1252 are left out
    bool volledig;      // false when a character had to be left out of cp1252
};
InputLine DecodeLine(std::string_view bytes);

// The filter words of a line (split at spaces, in lower case), words of one character
// dropped. A line with a character outside Windows-1252 has no usable words: none.
std::vector<std::string> EncodeWords(const InputLine& regel);

// What the look-up of one line's words found: how many, and the first ones (0-based
// indices into the synonym list) in the order the search window lists them.
struct Hits {
    int64_t count = 0;
    std::vector<int32_t> first;
};
using Searcher = std::function<Hits(const std::vector<std::string>& woorden, int32_t max)>;

struct EncodeSettings {
    int32_t max = 5;
    unsigned draden = 1;
    Format formaat = Format::Tsv;
    std::FILE* voortgang = nullptr; // a progress bar goes here; nullptr for none
};

// Codes every line of inhoud and hands the output to schrijf in pieces, in the order of
// the lines. Throws what zoeker or schrijf throws.
void Encode(std::string_view inhoud, const Searcher& zoeker, const vemkern::CSynoniemList& opleidingen,
            const EncodeSettings& instellingen, const std::function<void(std::string_view)>& schrijf);

// A progress bar on one line, redrawn at most ten times a second, wiped at the end.
class Progress {
public:
    Progress(std::FILE* uit, size_t totaal);
    ~Progress();
    void Advance(size_t klaar);

private:
    void Character(size_t klaar);
    std::FILE* mUit;
    size_t mTotaal;
    int64_t mVorige = 0; // steady-clock milliseconds of the last drawing
};

} // namespace VemZoek
