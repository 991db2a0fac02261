#include "rules/coding/DecisionHistory.h"

#include <gtest/gtest.h>

namespace {

using Coding::CodedLine;
using Coding::LineStatus;

std::vector<CodedLine> Table() {
    std::vector<CodedLine> regels = Coding::LinesOf({{1, "kok"}, {2, "kok"}, {3, "bakker"}, {4, "havo"}});
    Coding::ApplyCandidates(regels[0], {{7, 70, {}}, {8, 65, {}}}, 80);
    Coding::ApplyCandidates(regels[1], {{7, 70, {}}, {8, 65, {}}}, 80);
    Coding::ApplyCandidates(regels[2], {{3, 90, {}}}, 80);
    return regels;
}

std::vector<Coding::LineDecision> Decisions(const std::vector<CodedLine>& regels) {
    std::vector<Coding::LineDecision> uit;
    for (const CodedLine& regel : regels)
        uit.push_back(Coding::LineDecision::Of(regel));
    return uit;
}

// A choice for two lines is one step: undone and redone together; undo after undo goes
// further back; a new decision drops what could be redone.
TEST(DecisionHistory, GroupedDecisionsAreUndoneAndRedoneAsOneStep) {
    std::vector<CodedLine> regels = Table();
    const auto begin = Decisions(regels);
    Coding::DecisionHistory geschiedenis;
    EXPECT_FALSE(geschiedenis.CanUndo());

    geschiedenis.Decide(regels, {0, 1}, [](CodedLine& r) { Coding::Choose(r, {8, 65, {}}); });
    const auto gekozen = Decisions(regels);
    EXPECT_EQ(regels[1].status, LineStatus::Gekozen);
    geschiedenis.Decide(regels, {2}, [](CodedLine& r) { Coding::ChooseNone(r); });
    const auto beide = Decisions(regels);

    ASSERT_TRUE(geschiedenis.Undo(regels));
    EXPECT_EQ(Decisions(regels), gekozen);
    const std::optional<Coding::DecisionStep> stap = geschiedenis.Undo(regels);
    ASSERT_TRUE(stap);
    EXPECT_EQ(stap->changes.size(), 2u);
    EXPECT_EQ(Decisions(regels), begin);
    EXPECT_FALSE(geschiedenis.Undo(regels));

    ASSERT_TRUE(geschiedenis.Redo(regels));
    EXPECT_EQ(Decisions(regels), gekozen);
    ASSERT_TRUE(geschiedenis.Redo(regels));
    EXPECT_EQ(Decisions(regels), beide);
    EXPECT_FALSE(geschiedenis.CanRedo());

    geschiedenis.Undo(regels);
    geschiedenis.Decide(regels, {3}, [](CodedLine& r) { Coding::ChooseNone(r); });
    EXPECT_FALSE(geschiedenis.CanRedo());
    geschiedenis.Undo(regels);
    EXPECT_EQ(Decisions(regels), gekozen);
}

// A decision that leaves every line as it was is no step to undo; a line it leaves is no
// part of the step.
TEST(DecisionHistory, OnlyWhatChangedIsAStep) {
    std::vector<CodedLine> regels = Table();
    Coding::DecisionHistory geschiedenis;
    geschiedenis.Decide(regels, {2}, [](CodedLine& r) { Coding::ChooseNone(r); });
    geschiedenis.Decide(regels, {2}, [](CodedLine& r) { Coding::ChooseNone(r); });
    ASSERT_TRUE(geschiedenis.Undo(regels));
    EXPECT_FALSE(geschiedenis.CanUndo());
    geschiedenis.Decide(regels, {2, 3}, [](CodedLine& r) { Coding::ChooseNone(r); });
    geschiedenis.Decide(regels, {2, 3, 0}, [](CodedLine& r) { Coding::ChooseNone(r); });
    const std::optional<Coding::DecisionStep> stap = geschiedenis.Undo(regels);
    ASSERT_TRUE(stap);
    ASSERT_EQ(stap->changes.size(), 1u);
    EXPECT_EQ(stap->changes[0].plek, 0u);
}

} // namespace
