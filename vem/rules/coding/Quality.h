#pragma once

#include "rules/classification/Classification.h"
#include "rules/coding/CodingTable.h"
#include "rules/matching/Matcher.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The quality of automatic coding as statistics offices measure it, on answers whose right
// education is known: per threshold the coding rate (the share coded automatically) and its
// precision (the share of those coded right), and how often the right education is the
// engine's first or among its first three.
namespace Coding {

struct KnownAnswer {
    int32_t line = 0;
    std::string text;   // Windows-1252
    std::string number; // the right education number
};

// The answers of a file with their right numbers: a saved coding result (its gekozen
// lines), or lines "answer;number" (a tab instead of ';' in a .tsv or where the first line
// has a tab and no ';'), a header line whose second field holds no digit left out.
// `skipped` counts the lines that hold no answer with a number.
std::vector<KnownAnswer> KnownAnswersOf(std::string_view text, const Classification& c, size_t& skipped);

struct ThresholdQuality {
    int32_t threshold = 0;
    size_t automatic = 0; // lines coded automatically at it
    size_t right = 0;     // of those, coded to the right number
};
struct Quality {
    size_t answers = 0;
    size_t firstRight = 0; // the engine's first is the right number
    size_t firstThreeRight = 0;
    std::vector<ThresholdQuality> thresholds; // 50, 55 … 100
};

// The engine's best candidates of an answer, at least three where there are.
using Ranker = std::function<std::vector<Matching::Candidate>(const std::string& cp1252)>;
Quality MeasureQuality(const std::vector<KnownAnswer>& answers, const Ranker& rank, const Classification& c);

enum class QualityFormat { Text, Tsv, Json };
// The figures as a table for people, a tsv (one line per threshold) or JSON; shares in txt
// as "83,3 %", in tsv and json as fractions (0.833); a precision without automatic lines
// "-", empty or null.
std::string QualityText(const Quality& q, QualityFormat format);

} // namespace Coding
