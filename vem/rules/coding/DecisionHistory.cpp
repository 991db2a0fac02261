#include "rules/coding/DecisionHistory.h"

namespace Coding {

LineDecision LineDecision::Of(const CodedLine& regel) {
    return {regel.status, regel.opleiding, regel.score, regel.tweede, regel.doorPersoon};
}

void LineDecision::ApplyTo(CodedLine& regel) const {
    regel.status = status;
    regel.opleiding = opleiding;
    regel.score = score;
    regel.tweede = tweede;
    regel.doorPersoon = doorPersoon;
}

void DecisionHistory::Record(DecisionStep stap) {
    if (stap.changes.empty())
        return;
    mGedaan.push_back(std::move(stap));
    mOngedaan.clear();
}

std::optional<DecisionStep> DecisionHistory::Undo(std::vector<CodedLine>& regels) {
    if (mGedaan.empty())
        return std::nullopt;
    DecisionStep stap = std::move(mGedaan.back());
    mGedaan.pop_back();
    for (const DecisionStep::Change& wijziging : stap.changes)
        wijziging.voor.ApplyTo(regels[wijziging.plek]);
    mOngedaan.push_back(stap);
    return stap;
}

std::optional<DecisionStep> DecisionHistory::Redo(std::vector<CodedLine>& regels) {
    if (mOngedaan.empty())
        return std::nullopt;
    DecisionStep stap = std::move(mOngedaan.back());
    mOngedaan.pop_back();
    for (const DecisionStep::Change& wijziging : stap.changes)
        wijziging.na.ApplyTo(regels[wijziging.plek]);
    mGedaan.push_back(stap);
    return stap;
}

void DecisionHistory::Clear() {
    mGedaan.clear();
    mOngedaan.clear();
}

} // namespace Coding
