#include "rules/coding/SampleCheck.h"

#include "rules/classification/tests/FixtureClassification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using Coding::LineStatus;

// 48 of 50 right, worked by hand: p = 0.96, z² = 3.8416, centre (0.96 + 0.038416) / 1.076832
// = 0.927178, half 1.96 · √(0.000768 + 0.00038416) / 1.076832 = 0.061782.
TEST(SampleCheck, TheWilsonIntervalAsWorkedByHand) {
    const Coding::Interval i = Coding::WilsonInterval(48, 50);
    EXPECT_NEAR(i.low, 0.865396, 1e-5);
    EXPECT_NEAR(i.high, 0.988960, 1e-5);
    const Coding::Interval all = Coding::WilsonInterval(20, 20);
    EXPECT_NEAR(all.low, 0.838875, 1e-5) << "all right still leaves room below";
    EXPECT_DOUBLE_EQ(all.high, 1.0);
    EXPECT_DOUBLE_EQ(Coding::WilsonInterval(0, 0).high, 1.0);
    EXPECT_EQ(
        Coding::SampleText(48, 50, 7),
        "Steekproef (zaad 7): 48 van 50 juist: precisie 96,0 % (95 %: 86,5 % tot 98,9 %); nog 336 controles "
        "voor \xB1"
        "2 %.");
}

// The more checks it names are the fewest that narrow the interval to ±2 %.
TEST(SampleCheck, MoreChecksNarrowItToTwoPoints) {
    const size_t more = Coding::MoreChecksFor(48, 50);
    const auto halfWidth = [](size_t n) {
        const Coding::Interval i =
            Coding::WilsonInterval(static_cast<size_t>(std::lround(0.96 * static_cast<double>(n))), n);
        return (i.high - i.low) / 2;
    };
    EXPECT_EQ(more, 336u);
    EXPECT_LE(halfWidth(50 + more), 0.02 + 1e-3);
    EXPECT_GT(halfWidth(50 + more - 25), 0.02);
    EXPECT_EQ(Coding::MoreChecksFor(4900, 5000), 0u);
    EXPECT_EQ(Coding::MoreChecksFor(0, 0), 2398u) << "a share of one half at the start";
}

// A draw takes automatisch lines only, each once, the same for the same seed.
TEST(SampleCheck, TheDrawIsRepeatableByItsSeed) {
    std::vector<Coding::CodedLine> lines(200);
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i].status = i % 3 == 0 ? LineStatus::Controleren : LineStatus::Automatisch;
    const std::vector<size_t> draw = Coding::DrawSample(lines, 20, 12345);
    ASSERT_EQ(draw.size(), 20u);
    EXPECT_EQ(std::set<size_t>(draw.begin(), draw.end()).size(), 20u);
    for (size_t i : draw)
        EXPECT_EQ(lines[i].status, LineStatus::Automatisch);
    EXPECT_EQ(Coding::DrawSample(lines, 20, 12345), draw);
    EXPECT_NE(Coding::DrawSample(lines, 20, 54321), draw);
    EXPECT_EQ(Coding::DrawSample(lines, 1000, 1).size(), 133u) << "all of them when there are fewer";
}

// A run goes through its lines in order and counts a kept education number as right, a
// changed one or none as wrong.
TEST(SampleCheck, ARunCountsWhatTheCoderKeeps) {
    FixtureClassification fixture;
    const Classification c = fixture.Load();
    std::vector<Coding::CodedLine> lines(4);
    for (Coding::CodedLine& line : lines) {
        line.status = LineStatus::Automatisch;
        line.opleiding = 1;
    }
    Coding::SampleRun run(lines, 3, 99);
    std::vector<size_t> seen;
    const std::pair<int32_t, int32_t> decisions[] = {{1, 1}, {1, 4}, {1, -1}};
    for (const auto& [before, after] : decisions) {
        ASSERT_TRUE(run.Current());
        seen.push_back(*run.Current());
        run.Checked(before, after, c);
    }
    EXPECT_FALSE(run.Current());
    EXPECT_EQ(seen, Coding::DrawSample(lines, 3, 99));
    EXPECT_TRUE(run.Text().starts_with("Steekproef (zaad 99): 1 van 3 juist: precisie 33,3 %")) << run.Text();
    EXPECT_TRUE(Coding::SampleRun({}, 5, 1).Empty());
}

} // namespace
