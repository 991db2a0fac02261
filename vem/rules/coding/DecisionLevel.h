#pragma once

#include "rules/coding/CodingTable.h"
#include "rules/matching/Matcher.h"

#include <vemkern/RecordLists.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// The level an answer is decided at. A survey is coded to the VEM code: two names of one
// code (two "Havo" entries, a bachelor under two numbers) are no rivals, so at the code level
// the best candidate is weighed against the best one with another code; at the level of the
// education number against the second, whatever its code.
namespace Coding {

enum class DecisionLevel { Code, Opleiding };
inline constexpr DecisionLevel kStandaardNiveau = DecisionLevel::Code;

// As the option and the stored setting write it: "code", "opleiding".
std::string_view LevelText(DecisionLevel niveau);
// Nothing for another text.
std::optional<DecisionLevel> LevelOfText(std::string_view tekst);
// For the status bar: "beslist op de VEM-code", "beslist op het opleidingsnummer".
std::string_view LevelDescription(DecisionLevel niveau);

// How many candidates a decision at the level ranks: two for the education number; at the
// code level enough to find the best one's rival behind names of its own code (a best
// whose code the first kRivalDepth share counts as without a rival).
inline constexpr size_t kRivalDepth = 10;
size_t RankDepth(DecisionLevel niveau);

// The best candidate and its rival, as Matching::Decide weighs them: at the code level the
// first candidate whose VEM code differs from the best one's (none when every one shares
// it), else the second. codeOf: the VEM code of a candidate's education (0-based).
using CodeOf = std::function<std::string_view(int32_t education)>;
std::vector<Matching::Candidate> Contenders(const std::vector<Matching::Candidate>& gerangschikt,
                                            DecisionLevel niveau, const CodeOf& codeOf);
// The VEM codes of a synonym list's names.
CodeOf CodesOf(const vemkern::CSynoniemList& names);

// Codes a line with the engine at the threshold and the level; its score is the best one's,
// its second score the rival's, so that another threshold decides again at the same level.
void CodeLineAt(const Matching::MatchIndex& index, const vemkern::CSynoniemList& names, CodedLine& regel,
                int32_t drempel, DecisionLevel niveau);

} // namespace Coding
