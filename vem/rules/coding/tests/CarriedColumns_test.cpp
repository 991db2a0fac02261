#include "rules/coding/CodingTable.h"

#include "rules/classification/tests/FixtureClassification.h"

#include <gtest/gtest.h>

namespace {

using Coding::CodedLine;
using Coding::LineStatus;

// Columns carried from a survey (an id, one with the separator in it) stand first in the
// result; read back, each line has its own again, and the decisions are kept.
TEST(CarriedColumns, StandFirstInTheResultAndAreReadBack) {
    FixtureClassification fixture;
    const Classification c = fixture.Load();
    std::vector<CodedLine> regels = Coding::LinesOf({{2, "bouwkunde"}, {3, "wegen"}});
    regels[0].behouden = {"R1", "a;b"};
    regels[1].behouden = {"R2"};
    Coding::Choose(regels[0], {1, 90, {}});
    Coding::ChooseNone(regels[1]);
    for (Coding::ResultFormat format : {Coding::ResultFormat::Csv, Coding::ResultFormat::Tsv}) {
        const std::string tekst = Coding::ResultText(regels, c, format, {"respondent", "groep"});
        const char scheiding = format == Coding::ResultFormat::Tsv ? '\t' : ';';
        EXPECT_EQ(tekst.substr(0, tekst.find("\r\n")),
                  std::string("respondent") + scheiding + "groep" + scheiding + Coding::ResultHeader(format));
        ASSERT_TRUE(Coding::IsResultText(tekst));
        const Coding::ParsedResult terug = Coding::ParseResult(tekst, c);
        EXPECT_EQ(terug.carried, (std::vector<std::string>{"respondent", "groep"}));
        ASSERT_EQ(terug.lines.size(), 2u);
        EXPECT_EQ(terug.lines[0].behouden, (std::vector<std::string>{"R1", "a;b"}));
        EXPECT_EQ(terug.lines[1].behouden, (std::vector<std::string>{"R2", ""}));
        EXPECT_EQ(terug.lines[0].antwoord, "bouwkunde");
        EXPECT_EQ(terug.lines[0].status, LineStatus::Gekozen);
        EXPECT_EQ(terug.lines[0].opleiding, 1);
        EXPECT_EQ(terug.lines[1].status, LineStatus::Geen);
        EXPECT_EQ(terug.lines[1].regel, 3);
    }
    // a header that only ends like a result's is none
    EXPECT_FALSE(Coding::IsResultText("xregel;antwoord;VEM-code;opleidingsnummer;naam;score;status\r\n"));
    EXPECT_TRUE(
        Coding::ParseResult(Coding::ResultText(regels, c, Coding::ResultFormat::Csv), c).carried.empty());
}

} // namespace
