#include "rules/coding/CodingRun.h"
#include "rules/coding/CodingTable.h"

#include "rules/classification/tests/FixtureClassification.h"

#include <gtest/gtest.h>

namespace {

using Coding::CodedLine;
using Coding::LineStatus;

// The third member stays empty; these tests look only at education and score.
Matching::Candidate Candidate(int32_t opleiding, int32_t score) {
    return {opleiding, score, {}};
}

// A threshold set later decides as coding anew at it would; a person's decisions stay.
TEST(CodingTable, TheThresholdDecidesAsCodingAnewAndKeepsAPersonsDecisions) {
    const std::vector<std::vector<Matching::Candidate>> rangschikkingen = {
        {},
        {Candidate(3, 95)},
        {Candidate(3, 95), Candidate(4, 91)},
        {Candidate(2, 60), Candidate(1, 20)},
        {Candidate(5, 100)}};
    for (int32_t eerst : {0, 50, 80, 100})
        for (int32_t daarna : {0, 61, 90, 100}) {
            std::vector<CodedLine> regels;
            for (const auto& gerangschikt : rangschikkingen) {
                regels.emplace_back();
                Coding::ApplyCandidates(regels.back(), gerangschikt, eerst);
            }
            Coding::Choose(regels[3], Candidate(1, 20));
            Coding::ApplyThreshold(regels, daarna);
            for (size_t i = 0; i < regels.size(); ++i) {
                CodedLine anew;
                Coding::ApplyCandidates(anew, rangschikkingen[i], daarna);
                if (i == 3) {
                    EXPECT_EQ(regels[i].status, LineStatus::Gekozen);
                    EXPECT_EQ(regels[i].opleiding, 1);
                    continue;
                }
                EXPECT_EQ(regels[i].status, anew.status) << i << " at " << eerst << " then " << daarna;
                EXPECT_EQ(regels[i].opleiding, anew.opleiding);
            }
        }
}

TEST(CodingTable, APersonsNoneAndTheNextLineToCheck) {
    std::vector<CodedLine> regels(5);
    for (size_t i : {1u, 3u})
        regels[i].status = LineStatus::Controleren;
    EXPECT_EQ(Coding::NextToCheck(regels, std::nullopt), 1u);
    EXPECT_EQ(Coding::NextToCheck(regels, 1), 3u);
    EXPECT_EQ(Coding::NextToCheck(regels, 3), 1u); // round again
    Coding::ChooseNone(regels[1]);
    // Even a full score at a low threshold may not replace a person's "geen".
    Coding::ApplyCandidates(regels[1], {Candidate(2, 100)}, 50);
    EXPECT_EQ(regels[1].status, LineStatus::Geen);
    EXPECT_EQ(regels[1].opleiding, -1);
    EXPECT_EQ(Coding::NextToCheck(regels, 3), 3u);
    Coding::ChooseNone(regels[3]);
    EXPECT_EQ(Coding::NextToCheck(regels, 3), std::nullopt);
    EXPECT_EQ(Coding::CountsText(Coding::CountLines(regels)),
              "5 regels: 0 automatisch, 0 gekozen, 0 controleren, 2 geen, 3 nog te coderen");
}

class ResultFileTest : public ::testing::Test {
protected:
    // Has to stand before c, as members are initialised in the order of their declaration and c is
    // loaded from it.
    FixtureClassification fixture;
    Classification c = fixture.Load();
};

// Written and read back, the table is the same: a person's decisions as decided, the
// engine's lines with their education; answers with separators and quotes intact.
TEST_F(ResultFileTest, SavedAndReadBackWithTheDecisions) {
    std::vector<CodedLine> regels = Coding::LinesOf({{1, "bouwkunde"},
                                                     {2, "kok; \"chef\""},
                                                     {4, "machinist\tleerling"},
                                                     {5, "wegen"},
                                                     {6, "iets"},
                                                     {7, "=HYPERLINK(\"x\")"},
                                                     {8, "'=1+1"},
                                                     {9, "'gewoon"}});
    Coding::ApplyCandidates(regels[0], {Candidate(1, 100)}, 80);
    Coding::Choose(regels[1], Candidate(5, 40));
    Coding::ApplyCandidates(regels[2], {Candidate(5, 70), Candidate(4, 65)}, 80);
    Coding::ChooseNone(regels[3]);
    for (Coding::ResultFormat format : {Coding::ResultFormat::Csv, Coding::ResultFormat::Tsv}) {
        const std::string tekst = Coding::ResultText(regels, c, format);
        ASSERT_TRUE(Coding::IsResultText(tekst));
        const std::vector<CodedLine> terug = Coding::ParseResult(tekst, c).lines;
        ASSERT_EQ(terug.size(), regels.size());
        for (size_t i = 0; i < regels.size(); ++i) {
            EXPECT_EQ(terug[i].regel, regels[i].regel);
            EXPECT_EQ(terug[i].status, regels[i].status) << i;
            EXPECT_EQ(terug[i].opleiding, regels[i].opleiding) << i;
            EXPECT_EQ(terug[i].doorPersoon, regels[i].doorPersoon) << i;
            if (regels[i].opleiding >= 0) {
                EXPECT_EQ(terug[i].score, regels[i].score) << i;
            }
        }
        for (size_t i : {1u, 5u, 6u, 7u})
            EXPECT_EQ(terug[i].antwoord, regels[i].antwoord) << i;
        EXPECT_NE(tekst.find(format == Coding::ResultFormat::Csv ? "\r\n7;\"'=HYPERLINK(\"\"x\"\")\";"
                                                                 : "\r\n7\t\"'=HYPERLINK(\"\"x\"\")\"\t"),
                  std::string::npos)
            << "a formula is written as text";
        EXPECT_EQ(terug[2].antwoord, "machinist\tleerling") << "a tab in an answer is kept in either format";
    }
    EXPECT_EQ(Coding::ResultText({regels[1]}, c, Coding::ResultFormat::Csv),
              "regel;antwoord;VEM-code;opleidingsnummer;naam;score;status\r\n"
              "2;\"kok; \"\"chef\"\"\";311211;100006;Machinist;40;gekozen\r\n");
}

// An education the classification does not know leaves its line to be coded again.
TEST_F(ResultFileTest, AnUnknownEducationLeavesTheLineOpen) {
    const std::vector<CodedLine> terug =
        Coding::ParseResult("regel;antwoord;VEM-code;opleidingsnummer;naam;score;status\r\n"
                            "1;kok;999999;999999;Kok;100;gekozen\r\n"
                            "2;bouw;321111;100002;Bouwkunde;77;automatisch\r\n",
                            c)
            .lines;
    ASSERT_EQ(terug.size(), 2u);
    EXPECT_EQ(terug[0].status, LineStatus::Open);
    EXPECT_FALSE(terug[0].doorPersoon);
    EXPECT_EQ(terug[1].opleiding, 1);
    EXPECT_EQ(terug[1].status, LineStatus::Automatisch);
    EXPECT_FALSE(Coding::IsResultText("regel;antwoord\r\n"));
}

// A status in another letter case or with blanks is taken; one that names none is said
// with its line, and the line is coded again.
TEST_F(ResultFileTest, AnUnknownStatusIsSaidWithItsLine) {
    const Coding::ParsedResult terug =
        Coding::ParseResult("regel;antwoord;VEM-code;opleidingsnummer;naam;score;status\r\n"
                            "1;kok;321111;100002;Bouwkunde;40;GEKOZEN\r\n"
                            "2;kok;321111;100002;Bouwkunde;40;gekozen \r\n"
                            "3;kok;321111;100002;Bouwkunde;40;besloten\r\n"
                            "4;\"a\r\nb\";321111;100002;Bouwkunde;40;\r\n"
                            "6;kok;321111;100002;Bouwkunde;40;?\r\n",
                            c);
    ASSERT_EQ(terug.lines.size(), 5u);
    EXPECT_EQ(terug.lines[0].status, LineStatus::Gekozen);
    EXPECT_EQ(terug.lines[1].status, LineStatus::Gekozen);
    EXPECT_EQ(terug.lines[2].status, LineStatus::Open);
    EXPECT_EQ(terug.lines[3].antwoord, "a\r\nb");
    EXPECT_EQ(terug.unknownStatusLines, (std::vector<int32_t>{4, 7}));
    EXPECT_EQ(Coding::UnknownStatusText(terug),
              "; een onbekende status op regels 4 en 7 (die regels worden opnieuw gecodeerd)");
}

// The workers code as one thread coding line by line would; a cancel stops them early.
TEST_F(ResultFileTest, TheWorkersCodeAsOneThreadAndStopWhenCancelled) {
    const char* teksten[] = {"bouwkunde", "machinist", "wegenbouw", "niets", "bouw"};
    std::vector<Coding::CodingRun::Job> werk;
    for (size_t i = 0; i < 500; ++i)
        werk.push_back({i, teksten[i % std::size(teksten)]});
    Coding::CodingRun run(c, werk, 80, Coding::DecisionLevel::Opleiding, 4);
    while (!run.IsDone())
        std::this_thread::yield();
    std::vector<Coding::CodingRun::Done> gedaan = run.Take();
    ASSERT_EQ(gedaan.size(), werk.size());
    for (const auto& klaar : gedaan) {
        CodedLine alleen{0, werk[klaar.plek].antwoord};
        Coding::CodeLine(Matching::IndexOf(c), alleen, 80);
        EXPECT_EQ(klaar.regel.status, alleen.status) << klaar.plek;
        EXPECT_EQ(klaar.regel.opleiding, alleen.opleiding) << klaar.plek;
    }
    EXPECT_TRUE(run.Take().empty());

    std::vector<Coding::CodingRun::Job> veel;
    for (size_t i = 0; i < 200000; ++i)
        veel.push_back({i, teksten[i % std::size(teksten)]});
    Coding::CodingRun gestopt(c, veel, 80, Coding::DecisionLevel::Opleiding, 2);
    gestopt.Cancel();
    EXPECT_LT(gestopt.Finished(), gestopt.Count());
}

} // namespace
