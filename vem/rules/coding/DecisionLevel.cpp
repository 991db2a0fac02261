#include "rules/coding/DecisionLevel.h"

namespace Coding {

std::string_view LevelText(DecisionLevel niveau) {
    return niveau == DecisionLevel::Code ? "code" : "opleiding";
}

std::optional<DecisionLevel> LevelOfText(std::string_view tekst) {
    for (DecisionLevel niveau : {DecisionLevel::Code, DecisionLevel::Opleiding})
        if (tekst == LevelText(niveau))
            return niveau;
    return std::nullopt;
}

std::string_view LevelDescription(DecisionLevel niveau) {
    return niveau == DecisionLevel::Code ? "beslist op de VEM-code" : "beslist op het opleidingsnummer";
}

size_t RankDepth(DecisionLevel niveau) {
    return niveau == DecisionLevel::Code ? kRivalDepth : 2;
}

std::vector<Matching::Candidate> Contenders(const std::vector<Matching::Candidate>& gerangschikt,
                                            DecisionLevel niveau, const CodeOf& codeOf) {
    if (gerangschikt.size() < 2)
        return gerangschikt;
    if (niveau == DecisionLevel::Opleiding)
        return {gerangschikt[0], gerangschikt[1]};
    const std::string_view code = codeOf(gerangschikt[0].education);
    for (size_t i = 1; i < gerangschikt.size(); ++i)
        if (codeOf(gerangschikt[i].education) != code)
            return {gerangschikt[0], gerangschikt[i]};
    return {gerangschikt[0]};
}

CodeOf CodesOf(const vemkern::CSynoniemList& names) {
    return [&names](int32_t education) {
        return names.View(education + 1, vemkern::CSynoniemList::Field::SynVEMCode);
    };
}

void CodeLineAt(const Matching::MatchIndex& index, const vemkern::CSynoniemList& names, CodedLine& regel,
                int32_t drempel, DecisionLevel niveau) {
    ApplyCandidates(regel,
                    Contenders(index.Rank(regel.antwoord, {RankDepth(niveau), {}}), niveau, CodesOf(names)),
                    drempel);
}

} // namespace Coding
