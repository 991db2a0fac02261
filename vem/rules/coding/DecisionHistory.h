#pragma once

#include "rules/coding/CodingTable.h"

#include <cstddef>
#include <optional>
#include <vector>

// The decisions made in the coding window, to be undone and redone: each step is what one
// command changed (a choice for a group of identical answers is one step), every line with
// what it was before and after.
namespace Coding {

// What a decision changes of a line.
struct LineDecision {
    LineStatus status = LineStatus::Open;
    int32_t opleiding = -1;
    int32_t score = 0;
    int32_t tweede = -1;
    bool doorPersoon = false;

    static LineDecision Of(const CodedLine& regel);
    void ApplyTo(CodedLine& regel) const;
    bool operator==(const LineDecision&) const = default;
};

struct DecisionStep {
    struct Change {
        size_t plek;
        LineDecision voor, na;
    };
    std::vector<Change> changes;
};

class DecisionHistory {
public:
    // Changes the lines at plekken by beslis and keeps the step; a redo that was possible goes.
    // Lines that beslis leaves as they were are no part of the step; nothing changed, no step.
    template <class Decision>
    void Decide(std::vector<CodedLine>& regels, const std::vector<size_t>& plekken, Decision&& beslis) {
        DecisionStep stap;
        for (size_t plek : plekken) {
            const LineDecision voor = LineDecision::Of(regels[plek]);
            beslis(regels[plek]);
            if (LineDecision::Of(regels[plek]) != voor)
                stap.changes.push_back({plek, voor, LineDecision::Of(regels[plek])});
        }
        Record(std::move(stap));
    }
    // The lines as before the last step (as after the last undone one); the step itself, for
    // the window to show, or nothing when there is none.
    std::optional<DecisionStep> Undo(std::vector<CodedLine>& regels);
    std::optional<DecisionStep> Redo(std::vector<CodedLine>& regels);
    bool CanUndo() const { return !mGedaan.empty(); }
    bool CanRedo() const { return !mOngedaan.empty(); }
    // A new table (another file): nothing to undo.
    void Clear();

private:
    void Record(DecisionStep stap);

    std::vector<DecisionStep> mGedaan;
    std::vector<DecisionStep> mOngedaan;
};

} // namespace Coding
