#pragma once

#include "rules/coding/CodingTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Identical answers coded once: lines whose answers are equal once normalised form a group,
// and a person's choice for one of them is the choice for all.
namespace Coding {

// An answer as the engine reads it: its words lowered, without accents and punctuation, one
// space apart ("MBO-4  ICT." and "mbo 4 ict" are one answer); an answer without words as
// written, without the spaces around it.
std::string NormalisedAnswer(std::string_view antwoord);

// A count as the status bar writes it: "1.550".
std::string GroupedCount(size_t n);
// A decision for a group, as the status bar says it: "gekozen (1.550 regels)"; for one line
// the status alone.
std::string GroupDecisionText(LineStatus status, size_t regels);

class AnswerGroups {
public:
    // Groups the lines from Lines() on (the ones appended since the last call).
    void Add(const std::vector<CodedLine>& regels);
    void Clear();

    size_t LineCount() const { return mGroepVan.size(); }
    size_t GroupCount() const { return mRegels.size(); }
    size_t GroupOf(size_t plek) const { return mGroepVan[plek]; }
    // A group's lines in their order; groups are numbered in the order of their first line.
    const std::vector<size_t>& LinesOf(size_t groep) const { return mRegels[groep]; }
    const std::vector<size_t>& LinesLike(size_t plek) const { return mRegels[mGroepVan[plek]]; }
    // The groups, the largest first (a tie in the order of their first line).
    std::vector<size_t> ByCount() const;

private:
    std::unordered_map<std::string, uint32_t> mPerAntwoord;
    std::vector<uint32_t> mGroepVan;
    std::vector<std::vector<size_t>> mRegels;
};

} // namespace Coding
