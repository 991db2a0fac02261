#include "rules/search/SearchRules.h"

#include "rules/classification/tests/FixtureClassification.h"

#include <vemkern/VemError.h>

#include <gtest/gtest.h>
#include <numeric>
#include <vemkern/testing/Raised.h>

namespace {

using Rows = std::vector<int32_t>; // 1-based education numbers k, as in the fixture's table

// Entries of the fixture's level list as the window shows it.
LevelChoice Choice(std::initializer_list<size_t> geselecteerd) {
    // The texts matter as well as the positions: tokens are made from how an entry begins, so 31
    // falls under 3.
    LevelChoice keuze{{"Alle niveaus", "3 Mbo", "31 Mbo eerste", "4 Hbo"}, std::vector<bool>(4, false)};
    for (size_t i : geselecteerd)
        keuze.geselecteerd[i] = true;
    return keuze;
}

// GoogleTest makes a new object of this class for each test, so each test loads its own
// classification.
class FillListTest : public ::testing::Test {
protected:
    // Runs the whole chain for one input. FillList gives 0-based rows; adding 1 turns them into
    // the numbers of the fixture's table.
    Rows Fill(std::vector<std::string> pad, const LevelChoice& keuze, const std::string& filter = "") {
        Rows rijen;
        for (int32_t i : FillList(c, DetermineNodeRule(pad), keuze, VullenFilterArray(filter)))
            rijen.push_back(i + 1);
        return rijen;
    }

    FixtureClassification fixture;
    // Must stay below fixture: members are initialised in the order of declaration, and this one
    // calls Load on it.
    Classification c = fixture.Load();
};

// ---- the node rule ----

struct NodeCase {
    // The node itself first and the root last. It may not be empty, since PrintTo takes its first
    // element.
    std::vector<std::string> pad;
    Rows verwacht;
    // No value differs from an empty text: the root gives four fields without a value, a sector
    // its own text and three empty ones.
    std::array<std::optional<std::string>, 4> panel;
};

// GoogleTest finds this overload through the argument's type. The parent is printed too, because
// the same node text occurs under different roots.
void PrintTo(const NodeCase& g, std::ostream* os) {
    *os << g.pad.front() << " under " << (g.pad.size() > 1 ? g.pad[1] : "nothing");
}

class NodeRuleTest : public FillListTest, public ::testing::WithParamInterface<NodeCase> {};

TEST_P(NodeRuleTest, AdmitsTheEducationsBelowTheNodeAndWritesItsPath) {
    const NodeCase& g = GetParam();
    // Entry 0 and an empty filter let everything through, so what is absent here was left out by
    // the node rule alone.
    EXPECT_EQ(Fill(g.pad, Choice({0})), g.verwacht);
    EXPECT_EQ(DetermineNodeRule(g.pad).panel, g.panel);
}

const std::string kRoot = "Sectoren";
// Two blanks stand between number and name, as in the texts of the tree rows.
const std::string kSector = "10  Techniek";
const std::string kSubsector = "11  Bouw";
const std::string kGroep = "111  Bouwkunde";
const std::string kRubriek = "1111  Burgerlijke bouwkunde";

INSTANTIATE_TEST_SUITE_P(
    Knopen, NodeRuleTest,
    ::testing::Values(
        NodeCase{{kRoot}, {1, 2, 3, 4, 5, 6}, {}},
        // sector 10 holds subsectors 10 to 14
        NodeCase{{kSector, kRoot}, {2, 3, 4, 5, 6}, {kSector, "", "", ""}},
        NodeCase{{"05  Algemeen", kRoot}, {1}, {"05  Algemeen", "", "", ""}},
        NodeCase{{"12  Werktuigbouw", kSector, kRoot}, {4, 6}, {kSector, "12  Werktuigbouw", "", ""}},
        NodeCase{{kGroep, kSubsector, kSector, kRoot}, {2, 3, 5}, {kSector, kSubsector, kGroep, ""}},
        NodeCase{
            {kRubriek, kGroep, kSubsector, kSector, kRoot}, {2, 5}, {kSector, kSubsector, kGroep, kRubriek}},
        // a root text not beginning with "Sect": its children are taken for rubrieken
        NodeCase{{"1111  Burgerlijke", "Alle sectoren"},
                 {2, 5},
                 {std::nullopt, std::nullopt, std::nullopt, "1111  Burgerlijke"}},
        NodeCase{{kSector, "Alle sectoren"}, {}, {std::nullopt, std::nullopt, std::nullopt, kSector}},
        NodeCase{{"10  Techniek", "A"}, {}, {}}));

TEST_F(FillListTest, ASectorFillFailsOnAnEducationWhoseSubsectorIsNotANumber) {
    // The third and fourth characters of the code are the subsector; ab cannot be read as a
    // number.
    fixture.folder.Write("opleidingen.txt", EducationLine("31ab11", "100001", "01", "Fout", "Fout"));
    // c was loaded before the file was overwritten, so the changed file needs a classification of
    // its own.
    const Classification fout = fixture.Load();
    // The record has to survive loading, or the fill would have nothing to fail on.
    ASSERT_EQ(fout.Count(), 1);
    vemkern::Raised(
        [&] {
            FillList(fout, DetermineNodeRule(std::vector<std::string>{kSector, kRoot}), Choice({0}), {});
        },
        "a sector fill");
    // The root admits an education without needing its subsector, so the same record is listed
    // here.
    EXPECT_EQ(FillList(fout, DetermineNodeRule(std::vector<std::string>{kRoot}), Choice({0}), {}).size(), 1u);
}

// ---- the level rule ----

struct LevelCase {
    std::vector<size_t> geselecteerd;
    Rows verwacht;
};

// Helper for the printers of LevelCase and RefusalCase, which both hold selected entries. An empty
// list prints as the bare word.
void PrintTo(const std::vector<size_t>& entries, std::ostream* os) {
    *os << "entries";
    for (size_t i : entries)
        *os << ' ' << i;
}

void PrintTo(const LevelCase& g, std::ostream* os) {
    PrintTo(g.geselecteerd, os);
}

class LevelRuleTest : public FillListTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelRuleTest, ListsEachAdmittedEducationOnce) {
    // Starts with nothing selected, so the case {} shows that no selection lists nothing and does
    // not fall back on all levels.
    LevelChoice keuze = Choice({});
    for (size_t i : GetParam().geselecteerd)
        keuze.geselecteerd[i] = true;
    EXPECT_EQ(Fill({kRoot}, keuze), GetParam().verwacht);
}

// Education 5 is under neither 3 Mbo nor 4 Hbo and appears only when entry 0 is selected. Entry 2
// gives 1 and 6, which entry 1 gives as well, so {1, 2} yields no more than {1}.
INSTANTIATE_TEST_SUITE_P(Niveaus, LevelRuleTest,
                         ::testing::Values(LevelCase{{0}, {1, 2, 3, 4, 5, 6}}, LevelCase{{1}, {1, 2, 6}},
                                           LevelCase{{2}, {1, 6}}, LevelCase{{3}, {3, 4}},
                                           LevelCase{{1, 3}, {1, 2, 3, 4, 6}},
                                           // overlapping entries do not list an education twice
                                           LevelCase{{1, 2}, {1, 2, 6}},
                                           LevelCase{{0, 1}, {1, 2, 3, 4, 5, 6}}, LevelCase{{}, {}}));

// ---- the text filter ----

struct FilterCase {
    const char* filter;
    Rows verwacht;
};

void PrintTo(const FilterCase& g, std::ostream* os) {
    *os << '"' << g.filter << '"';
}

class FilterTest : public FillListTest, public ::testing::WithParamInterface<FilterCase> {};

// The words may match anywhere in the record and in either order: "bouw  100003" and "100003 bouw"
// both find education 3.
TEST_P(FilterTest, EveryWordMustMatchTheRecordText) {
    EXPECT_EQ(Fill({kRoot}, Choice({0}), GetParam().filter), GetParam().verwacht) << GetParam().filter;
}

INSTANTIATE_TEST_SUITE_P(
    Filters, FilterTest,
    ::testing::Values(FilterCase{"   ", {1, 2, 3, 4, 5, 6}}, FilterCase{"bouw", {2, 3, 5}},
                      FilterCase{"BOUW", {2, 3, 5}}, FilterCase{"bouw  100003", {3}},
                      FilterCase{"100003 bouw", {3}}, FilterCase{"\xE9", {3}}, FilterCase{"\xC9-KLASSE", {3}},
                      FilterCase{"#", {1, 2, 3, 4, 5, 6}}, FilterCase{"7?9", {4}},
                      FilterCase{"[v-w]egen", {3}}, FilterCase{"bouw[!k]", {3, 5}}, FilterCase{"[kun", {5}},
                      FilterCase{"421211", {4}}, FilterCase{"100004", {4}}, FilterCase{"havo machinist", {}},
                      FilterCase{"n\nh", {}}, FilterCase{"bouw 100003 bouw bouw 100003", {3}},
                      FilterCase{"bouw havo bouw", {}}));

TEST(DistinctWordsTest, KeepsEachWordOnceWhereItFirstStands) {
    // Words are compared as plain text, so b?uw stays beside bouw although as a pattern it would
    // match it.
    EXPECT_EQ(DistinctWords({"bouw", "3", "bouw", "b?uw", "3", "bouw"}),
              (std::vector<std::string>{"bouw", "3", "b?uw"}));
    EXPECT_EQ(DistinctWords(std::vector<std::string>(8192, "e")), std::vector<std::string>{"e"});
    EXPECT_TRUE(DistinctWords({}).empty());
}

TEST(VullenFilterArrayTest, SplitsAtSpacesAndLowers) {
    // Leading, trailing and doubled spaces make no empty words. A blank text therefore has no
    // words, and a fill without words lists everything.
    EXPECT_EQ(VullenFilterArray("  Bouw  100003 "), (std::vector<std::string>{"bouw", "100003"}));
    EXPECT_TRUE(VullenFilterArray("   ").empty());
}

TEST_F(FillListTest, AFillOfMoreThan5000EducationsListsThemAll) {
    std::string regels;
    // The numbers run from 100000 to 105000, so the 5001 records differ although their code and
    // names are the same.
    for (int i = 0; i < 5001; ++i)
        regels += EducationLine("310711", std::to_string(100000 + i), "01", "Havo", "Havo");
    fixture.folder.Write("opleidingen.txt", regels);
    const Classification groot = fixture.Load();
    auto rijen = FillList(groot, DetermineNodeRule(std::vector<std::string>{kRoot}), Choice({0}), {"havo"});
    EXPECT_EQ(rijen.size(), 5001u);
}

// A classification made in memory, long enough that a fill shares its educations out over
// several threads: educations with a few names, codes and levels in turn, the filter's
// words at the start, in the middle and at the end of their texts.
Classification LongClassification(int32_t aantal) {
    const char* const namen[] = {"wiskunde leraar", "leraar wiskunde", "bouw\xe9 wis", "kunde", "havo 7a9"};
    const char* const codes[] = {"310711", "421211", "511111", "321112", "301011"};
    Classification c;
    for (int32_t i = 0; i < aantal; ++i) {
        const std::string code = codes[(i / 3) % 5];
        EducationKey sleutel{};
        std::copy(code.begin(), code.end(), sleutel.code);
        sleutel.length = 6;
        sleutel.sector = static_cast<int8_t>(std::stoi(code.substr(2, 2)) / 5 * 5);
        c.keys.push_back(sleutel);
        c.texts +=
            code + " " + std::to_string(100000 + i) + " 01 " + namen[i % 5] + " " + namen[(i / 7) % 5] + "\n";
        c.textBegin.push_back(static_cast<uint32_t>(c.texts.size()));
    }
    return c;
}

TEST(FillListInPartsTest, ListsTheRowsOfOneExaminationOfEveryEducation) {
    const Classification c = LongClassification(60000);
    std::vector<int32_t> iedereen(60000);
    std::iota(iedereen.begin(), iedereen.end(), 0);
    struct Case {
        std::vector<std::string> pad;
        std::vector<size_t> niveaus;
        const char* filter;
        bool accentenNegeren;
    };
    const Case gevallen[] = {
        {{kRoot}, {0}, "wiskunde", false},
        {{kRoot}, {0}, "wis kunde", false},
        {{kRoot}, {1}, "leraar", false},
        {{kSector, kRoot}, {0}, "kunde", false},
        {{kRubriek, kGroep, kSubsector, kSector, kRoot}, {0}, "bouw", false},
        {{kRoot}, {3}, "7?9", false},  // no plain piece to look for first
        {{kRoot}, {0}, "bouwe", true}, // only with the accent left out
        {{kRoot}, {0}, "", false},
    };
    for (const Case& g : gevallen) {
        LevelChoice keuze = Choice({});
        for (size_t i : g.niveaus)
            keuze.geselecteerd[i] = true;
        const NodeRule regel = DetermineNodeRule(g.pad);
        const std::vector<std::string> woorden = VullenFilterArray(g.filter);
        const FilterOptions opties{g.accentenNegeren};
        const std::vector<int32_t> rijen = FillList(c, regel, keuze, woorden, opties);
        EXPECT_EQ(rijen, FillListOut(c, regel, keuze, woorden, iedereen, opties)) << g.filter;
        EXPECT_GT(rijen.size(), 1000u) << g.filter;
    }
}

// ---- tree, level tokens, panel and refusals ----

TEST(LevelTokensTest, OneTokenPerTakenEntry) {
    // A token is N and the first two characters of the entry without blanks: "31 Mbo eerste" gives
    // N31, "4 Hbo" gives N4 and "Alle niveaus" gives NAl. Entry 0 takes the whole list along,
    // itself included.
    EXPECT_EQ(LevelTokens(Choice({2, 3})), (std::vector<std::string>{"N31", "N4"}));
    EXPECT_EQ(LevelTokens(Choice({0})), (std::vector<std::string>{"NAl", "N3", "N31", "N4"}));
    // An entry beginning with two blanks has nothing to put after the N, and its token is empty
    // altogether.
    LevelChoice blanco{{"Alle", "  leeg"}, {false, true}};
    EXPECT_EQ(LevelTokens(blanco), (std::vector<std::string>{""}));
}

TEST_F(FillListTest, TheTreeHoldsTheBranchesWithEducationsOfTheLevels) {
    std::vector<std::string> keys;
    for (const TreeRow& rij : TreeForLevels(*c.moTopNode, {"N4"}))
        keys.push_back(rij.key + "<" + rij.parentKey);
    // A parent stands before its children, so a tree can be built in this order. Branch 05 is
    // absent: its one education, number 1, is under 3 Mbo and not under 4 Hbo.
    EXPECT_EQ(keys, (std::vector<std::string>{"K0<", "K10<K0", "K11<K10", "K111<K11", "K1112<K111", "K12<K10",
                                              "K121<K12", "K1211<K121"}));
    // The empty token of a blank entry does not restrict the levels, so branch 05 is back.
    const auto rijen = TreeForLevels(*c.moTopNode, std::vector<std::string>{std::string()});
    ASSERT_EQ(rijen.size(), 13u);
    EXPECT_EQ(rijen[0].text, "Sectoren");
    EXPECT_EQ(rijen[1].text, "05  Algemeen");
}

TEST_F(FillListTest, NoMatchingNodeLeavesNoTreeAtAll) {
    // A token without educations and an empty token list end alike: the root is dropped too.
    EXPECT_TRUE(TreeForLevels(*c.moTopNode, {"N9"}).empty());
    EXPECT_TRUE(TreeForLevels(*c.moTopNode, {}).empty());
}

TEST(LevelPanelTest, ShowsTheCurrentEntryAndItsSubLevel) {
    const SearchTexts teksten{"Alle niveaus", {"Alle subniveaus", "1 Eerste", "2 Tweede", "3 Derde"}, ""};
    // "3 Mbo" names no sub-level and gets the text for all of them; the second digit of 31 goes
    // with entry 1 of the sub-level texts. All levels leaves the second field empty.
    EXPECT_EQ(LevelPanel(Choice({1}), 1, teksten), (std::array<std::string, 2>{"3 Mbo", "Alle subniveaus"}));
    EXPECT_EQ(LevelPanel(Choice({2}), 2, teksten), (std::array<std::string, 2>{"31 Mbo eerste", "1 Eerste"}));
    EXPECT_EQ(LevelPanel(Choice({0}), 0, teksten), (std::array<std::string, 2>{"Alle niveaus", ""}));
    // entry 0 current (moved to by the keyboard) but not selected: no level to show
    EXPECT_EQ(LevelPanel(Choice({2}), 0, teksten), (std::array<std::string, 2>{"", ""}));
}

struct RefusalCase {
    std::vector<size_t> geselecteerd;
    // The entry Refusal reports for a refused combination; no value means that the combination is
    // accepted.
    std::optional<int32_t> blijft;
};

void PrintTo(const RefusalCase& g, std::ostream* os) {
    PrintTo(g.geselecteerd, os);
}

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, RefusesALevelWithItsOwnSubLevelsAndAllLevelsWithAnother) {
    // The texts are all the same, so the answer can depend on positions alone.
    LevelChoice keuze{std::vector<std::string>(18, "x"), std::vector<bool>(18, false)};
    for (size_t i : GetParam().geselecteerd)
        keuze.geselecteerd[i] = true;
    EXPECT_EQ(Refusal(keuze), GetParam().blijft);
}

// {0, 3, 4} breaks both rules and gives 3, so a level with its own sub-level goes before all
// levels with another. 4 and 8 are accepted together, but adding 3 brings 4 into conflict with it.
INSTANTIATE_TEST_SUITE_P(Combinaties, RefusalTest,
                         ::testing::Values(RefusalCase{{3, 5}, 3}, RefusalCase{{4, 8}, std::nullopt},
                                           RefusalCase{{3, 4, 8}, 3}, RefusalCase{{7, 10}, 7},
                                           RefusalCase{{11, 12}, 11}, RefusalCase{{0, 5}, 0},
                                           RefusalCase{{0, 3, 4}, 3}, RefusalCase{{3, 7}, std::nullopt},
                                           RefusalCase{{12, 13, 14}, std::nullopt}));

TEST(RefusalTest, AShortLevelListCountsMissingEntriesAsNotSelected) {
    // With four entries instead of 18, Refusal has to mind the length before it reads a position.
    EXPECT_EQ(Refusal(LevelChoice{{"a", "b", "c", "d"}, {false, false, true, true}}), std::nullopt);
}

} // namespace
