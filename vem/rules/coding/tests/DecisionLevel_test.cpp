#include "rules/coding/DecisionLevel.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Coding::DecisionLevel;
using Matching::Status;

// Educations 0 and 1 share a VEM code (two names of one code), 2 and 3 have codes of their own.
constexpr std::array<std::string_view, 4> kCodes = {"600712", "600712", "522111", "333422"};

std::string_view CodeOf(int32_t education) {
    return kCodes[static_cast<size_t>(education)];
}

struct Case {
    std::vector<std::pair<int32_t, int32_t>> gerangschikt; // (education, score), best first
    int32_t drempel;
    Status opCode, opOpleiding;
};

// The status of a line's candidates at a threshold, decided at either level: at the code
// level names of the best one's code are no rivals to it.
TEST(DecisionLevel, TheCodeLevelWeighsTheBestAgainstTheBestOfAnotherCode) {
    const Case gevallen[] = {
        {{}, 80, Status::Geen, Status::Geen},
        {{{0, 100}}, 80, Status::Automatisch, Status::Automatisch},
        {{{0, 100}, {1, 100}}, 80, Status::Automatisch, Status::Controleren},        // "havo": one code twice
        {{{0, 100}, {1, 100}}, 101, Status::Controleren, Status::Controleren},       // below the threshold
        {{{0, 92}, {1, 92}, {2, 85}}, 80, Status::Controleren, Status::Controleren}, // the rival 7 behind
        {{{0, 92}, {1, 91}, {2, 82}}, 80, Status::Automatisch, Status::Controleren}, // the rival 10 behind
        {{{0, 88}, {2, 81}}, 80, Status::Controleren, Status::Controleren},
        {{{0, 79}, {1, 79}}, 80, Status::Controleren, Status::Controleren},
        {{{2, 90}, {0, 70}, {1, 69}}, 80, Status::Automatisch, Status::Automatisch},
        {{{0, 95}, {1, 95}, {0, 94}, {1, 93}}, 95, Status::Automatisch, Status::Controleren}, // no other code
    };
    for (const Case& geval : gevallen) {
        std::vector<Matching::Candidate> gerangschikt;
        for (const auto& [opleiding, score] : geval.gerangschikt)
            gerangschikt.push_back({opleiding, score, {}});
        const Status opCode =
            Matching::Decide(Coding::Contenders(gerangschikt, DecisionLevel::Code, CodeOf), geval.drempel);
        const Status opOpleiding = Matching::Decide(
            Coding::Contenders(gerangschikt, DecisionLevel::Opleiding, CodeOf), geval.drempel);
        const std::string wat =
            ::testing::PrintToString(geval.gerangschikt) + " at " + std::to_string(geval.drempel);
        EXPECT_EQ(opCode, geval.opCode) << wat;
        EXPECT_EQ(opOpleiding, geval.opOpleiding) << wat;
    }
}

// A line coded at the code level keeps the best one's education and the rival's score, so
// that another threshold decides it again at that level.
TEST(DecisionLevel, ALineKeepsTheBestAndTheRivalsScore) {
    Coding::CodedLine regel;
    const std::vector<Matching::Candidate> gerangschikt = {{1, 92, {}}, {0, 92, {}}, {3, 70, {}}};
    Coding::ApplyCandidates(regel, Coding::Contenders(gerangschikt, DecisionLevel::Code, CodeOf), 95);
    EXPECT_EQ(regel.status, Coding::LineStatus::Controleren);
    EXPECT_EQ(regel.opleiding, 1);
    EXPECT_EQ(regel.tweede, 70);
    Coding::Redecide(regel, 80);
    EXPECT_EQ(regel.status, Coding::LineStatus::Automatisch);
    EXPECT_EQ(regel.opleiding, 1);
}

TEST(DecisionLevel, AsTheOptionWritesIt) {
    for (DecisionLevel niveau : {DecisionLevel::Code, DecisionLevel::Opleiding})
        EXPECT_EQ(Coding::LevelOfText(Coding::LevelText(niveau)), niveau);
    EXPECT_EQ(Coding::LevelOfText("Code"), std::nullopt);
    EXPECT_EQ(Coding::LevelOfText(""), std::nullopt);
}

} // namespace
