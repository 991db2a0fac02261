#include "rules/coding/Quality.h"

#include "rules/classification/tests/FixtureClassification.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class QualityTest : public ::testing::Test {
protected:
    FixtureClassification fixture;
    Classification c = fixture.Load();
};

// Four answers with a known ranking each: the table follows by hand. "kok" is right first
// at 100 and ahead (automatic at every threshold); "bouw" right first at 72, clearly ahead
// (automatic up to 70); "wegen" wrong first and second, 90 ahead of 60 (automatic, wrong,
// up to 90); "machine" right only in second place, 60 against 55 (never automatic).
TEST_F(QualityTest, RateAndPrecisionPerThresholdFromAKnownFile) {
    size_t skipped = 0;
    const std::vector<Coding::KnownAnswer> answers =
        Coding::KnownAnswersOf("antwoord;opleidingsnummer\r\nkok;100006\r\nbouw;100002\r\nwegen;"
                               "100003\r\nmachine;100004\r\n;100001\r\nx\r\n",
                               c, skipped);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(skipped, 2u);
    EXPECT_EQ(answers[1].line, 3);
    const std::map<std::string, std::vector<Matching::Candidate>> rankings = {
        {"kok", {{5, 100, {}}}},
        {"bouw", {{1, 72, {}}, {4, 50, {}}}},
        {"wegen", {{4, 90, {}}, {0, 60, {}}}},
        {"machine", {{2, 60, {}}, {3, 55, {}}, {0, 40, {}}}},
    };
    const Coding::Quality q = Coding::MeasureQuality(
        answers, [&](const std::string& text) { return rankings.at(text); }, c);
    EXPECT_EQ(q.firstRight, 2u);
    EXPECT_EQ(q.firstThreeRight, 3u);
    ASSERT_EQ(q.thresholds.size(), 11u);
    EXPECT_EQ(Coding::QualityText(q, Coding::QualityFormat::Text),
              "4 antwoorden; de juiste opleiding als eerste: 50,0 %, bij de eerste drie: 75,0 %.\n\n"
              "drempel  automatisch  codeergraad  precisie\n"
              "     50            3       75,0 %    66,7 %\n"
              "     55            3       75,0 %    66,7 %\n"
              "     60            3       75,0 %    66,7 %\n"
              "     65            3       75,0 %    66,7 %\n"
              "     70            3       75,0 %    66,7 %\n"
              "     75            2       50,0 %    50,0 %\n"
              "     80            2       50,0 %    50,0 %\n"
              "     85            2       50,0 %    50,0 %\n"
              "     90            2       50,0 %    50,0 %\n"
              "     95            1       25,0 %   100,0 %\n"
              "    100            1       25,0 %   100,0 %\n");
    const std::string tsv = Coding::QualityText(q, Coding::QualityFormat::Tsv);
    EXPECT_TRUE(tsv.starts_with(
        "drempel\tantwoorden\tautomatisch\tjuist\tcodeergraad\tprecisie\teerste\teerste_drie\n"
        "50\t4\t3\t2\t0.7500\t0.6667\t0.5000\t0.7500\n"))
        << tsv;
    const std::string json = Coding::QualityText({}, Coding::QualityFormat::Json);
    EXPECT_EQ(json, "{\"antwoorden\":0,\"eerste\":null,\"eerste_drie\":null,\"drempels\":[]}\n");
}

// A saved coding result gives its gekozen lines with the chosen education's number.
TEST_F(QualityTest, ASavedResultGivesItsChosenLines) {
    size_t skipped = 0;
    const std::vector<Coding::KnownAnswer> answers =
        Coding::KnownAnswersOf("regel;antwoord;VEM-code;opleidingsnummer;naam;score;status\r\n"
                               "1;de kok;311211;100006;Machinist;40;gekozen\r\n"
                               "2;bouw;321111;100002;Bouwkunde;90;automatisch\r\n",
                               c, skipped);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].text, "de kok");
    EXPECT_EQ(answers[0].number, "100006");
    EXPECT_EQ(skipped, 1u);
}

} // namespace
