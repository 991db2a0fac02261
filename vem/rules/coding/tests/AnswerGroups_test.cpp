#include "rules/coding/AnswerGroups.h"

#include <gtest/gtest.h>

namespace {

TEST(AnswerGroups, AnswersAreOneWhenTheEngineReadsThemAlike) {
    const std::pair<const char*, const char*> gevallen[] = {
        {"mbo 4 ict", "mbo 4 ict"},
        {"MBO-4  ICT.", "mbo 4 ict"},
        {"  Havo ", "havo"},
        {"financi\xEBle", "financiele"},
        {"!!!", "!!!"},
        {" ?! ", "?!"},
        {"", ""},
    };
    for (const auto& [antwoord, genormaliseerd] : gevallen)
        EXPECT_EQ(Coding::NormalisedAnswer(antwoord), genormaliseerd) << antwoord;
}

// Each line in the group of its answer; the groups the largest first, a tie in the order of
// their first line; lines appended later join the groups there are.
TEST(AnswerGroups, LinesWithEqualAnswersFormOneGroup) {
    std::vector<Coding::CodedLine> regels = Coding::LinesOf(
        {{1, "mbo 4 ict"}, {2, "kok"}, {3, "MBO-4  ICT."}, {4, "kok "}, {5, "Kok"}, {6, "!!!"}});
    Coding::AnswerGroups groepen;
    groepen.Add(regels);
    ASSERT_EQ(groepen.GroupCount(), 3u);
    EXPECT_EQ(groepen.LinesLike(2), (std::vector<size_t>{0, 2}));
    EXPECT_EQ(groepen.LinesLike(4), (std::vector<size_t>{1, 3, 4}));
    EXPECT_EQ(groepen.LinesLike(5), (std::vector<size_t>{5}));
    EXPECT_EQ(groepen.ByCount(), (std::vector<size_t>{1, 0, 2}));

    regels.push_back({7, "mbo 4 ICT"});
    regels.push_back({8, "mbo 4 ICT"});
    regels.push_back({9, "bakker"});
    groepen.Add(regels);
    EXPECT_EQ(groepen.LineCount(), 9u);
    EXPECT_EQ(groepen.LinesLike(0), (std::vector<size_t>{0, 2, 6, 7}));
    EXPECT_EQ(groepen.ByCount(), (std::vector<size_t>{0, 1, 2, 3}));
}

TEST(AnswerGroups, ADecisionForAGroupSaysForHowManyLines) {
    EXPECT_EQ(Coding::GroupDecisionText(Coding::LineStatus::Gekozen, 1550), "gekozen (1.550 regels)");
    EXPECT_EQ(Coding::GroupDecisionText(Coding::LineStatus::Geen, 2), "geen (2 regels)");
    EXPECT_EQ(Coding::GroupDecisionText(Coding::LineStatus::Gekozen, 1), "gekozen");
    EXPECT_EQ(Coding::GroupedCount(1234567), "1.234.567");
}

} // namespace
