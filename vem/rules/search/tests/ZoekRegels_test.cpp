/*
 * Tests the search rules on a small fixture classification of six educations. The node rule, the
 * level rule and the text filter are tested one at a time: each test leaves the other two open, so
 * that a wrong list points at one rule. All three go through Vul, which runs the path, the level
 * choice and the filter through VulLijst. The remaining tests cover what surrounds the list: level
 * tokens, the tree built from them, the level panel and the refusal of level combinations.
 */
#include "rules/search/ZoekRegels.h"

#include "rules/search/tests/FixtureClassificatie.h"

#include <vemkern/VemError.h>

#include <gtest/gtest.h>
#include <vemkern/testing/Raised.h>

namespace {

using Rijen = std::vector<int32_t>; // 1-based education numbers k, as in the fixture's table

// Entries of the fixture's level list as the window shows it.
NiveauKeuze Keuze(std::initializer_list<size_t> geselecteerd) {
    // The two vectors run parallel: geselecteerd[i] belongs to entry i, and entry 0 stands for all
    // levels.
    NiveauKeuze keuze{{"Alle niveaus", "3 Mbo", "31 Mbo eerste", "4 Hbo"}, std::vector<bool>(4, false)};
    for (size_t i : geselecteerd)
        keuze.geselecteerd[i] = true;
    return keuze;
}

class VulLijstTest : public ::testing::Test {
protected:
    Rijen Vul(std::vector<std::string> pad, const NiveauKeuze& keuze, const std::string& filter = "") {
        Rijen rijen;
        // VulLijst gives 0-based rows; adding 1 turns them into the k of the expected lists.
        for (int32_t i : VulLijst(c, BepaalNodeRegel(pad), keuze, VullenFilterArray(filter)))
            rijen.push_back(i + 1);
        return rijen;
    }

    // Must stay declared before c, because members are initialised in order of declaration and c
    // is loaded from the fixture.
    FixtureClassificatie fixture;
    Classificatie c = fixture.Laad();
};

// ---- the node rule ----

struct NodeGeval {
    // The text of the node itself first, then its ancestors up to the root.
    std::vector<std::string> pad;
    Rijen verwacht;
    // Sector, subsector, group and rubriek. An unset slot and an empty text are different
    // outcomes: the root sets none, a sector sets its own and gives "" for the three below it.
    std::array<std::optional<std::string>, 4> panel;
};

void PrintTo(const NodeGeval& g, std::ostream* os) {
    *os << g.pad.front() << " under " << (g.pad.size() > 1 ? g.pad[1] : "nothing");
}

class NodeRegelTest : public VulLijstTest, public ::testing::WithParamInterface<NodeGeval> {};

TEST_P(NodeRegelTest, AdmitsTheEducationsBelowTheNodeAndWritesItsPath) {
    const NodeGeval& g = GetParam();
    // Entry 0 admits every level and the filter is empty, so the node alone decides.
    EXPECT_EQ(Vul(g.pad, Keuze({0})), g.verwacht);
    EXPECT_EQ(BepaalNodeRegel(g.pad).panel, g.panel);
}

const std::string kRoot = "Sectoren";
const std::string kSector = "10  Techniek";
const std::string kSubsector = "11  Bouw";
const std::string kGroep = "111  Bouwkunde";
const std::string kRubriek = "1111  Burgerlijke bouwkunde";

// The lists grow on the way up: rubriek 1111 holds 2 and 5, group 111 adds 3, and sector 10 adds 4
// and 6 through subsector 12. In the last case the root text is a single letter, which admits
// nothing and sets no panel slot.
INSTANTIATE_TEST_SUITE_P(
    Knopen, NodeRegelTest,
    ::testing::Values(
        NodeGeval{{kRoot}, {1, 2, 3, 4, 5, 6}, {}},
        // sector 10 holds subsectors 10 to 14
        NodeGeval{{kSector, kRoot}, {2, 3, 4, 5, 6}, {kSector, "", "", ""}},
        NodeGeval{{"05  Algemeen", kRoot}, {1}, {"05  Algemeen", "", "", ""}},
        NodeGeval{{"12  Werktuigbouw", kSector, kRoot}, {4, 6}, {kSector, "12  Werktuigbouw", "", ""}},
        NodeGeval{{kGroep, kSubsector, kSector, kRoot}, {2, 3, 5}, {kSector, kSubsector, kGroep, ""}},
        NodeGeval{
            {kRubriek, kGroep, kSubsector, kSector, kRoot}, {2, 5}, {kSector, kSubsector, kGroep, kRubriek}},
        // a root text not beginning with "Sect": its children are taken for rubrieken
        NodeGeval{{"1111  Burgerlijke", "Alle sectoren"},
                  {2, 5},
                  {std::nullopt, std::nullopt, std::nullopt, "1111  Burgerlijke"}},
        NodeGeval{{kSector, "Alle sectoren"}, {}, {std::nullopt, std::nullopt, std::nullopt, kSector}},
        NodeGeval{{"10  Techniek", "A"}, {}, {}}));

TEST_F(VulLijstTest, ASectorFillFailsOnAnEducationWhoseSubsectorIsNotANumber) {
    fixture.folder.Write("opleidingen.txt", OpleidingRegel("31ab11", "100001", "01", "Fout", "Fout"));
    // A fresh load is needed, since c was read before the file was replaced.
    const Classificatie fout = fixture.Laad();
    ASSERT_EQ(fout.Aantal(), 1);
    vemkern::Raised(
        [&] {
            VulLijst(fout, BepaalNodeRegel(std::vector<std::string>{kSector, kRoot}), Keuze({0}), {});
        },
        "a sector fill");
    // The root admits the same row without needing its subsector as a number.
    EXPECT_EQ(VulLijst(fout, BepaalNodeRegel(std::vector<std::string>{kRoot}), Keuze({0}), {}).size(), 1u);
}

// ---- the level rule ----

struct NiveauGeval {
    std::vector<size_t> geselecteerd;
    Rijen verwacht;
};

// Called directly by the PrintTo functions of the case types; gtest looks overloads up by argument
// type and would not search this namespace for a std::vector.
void PrintTo(const std::vector<size_t>& entries, std::ostream* os) {
    *os << "entries";
    for (size_t i : entries)
        *os << ' ' << i;
}

void PrintTo(const NiveauGeval& g, std::ostream* os) {
    PrintTo(g.geselecteerd, os);
}

class NiveauRegelTest : public VulLijstTest, public ::testing::WithParamInterface<NiveauGeval> {};

TEST_P(NiveauRegelTest, ListsEachAdmittedEducationOnce) {
    NiveauKeuze keuze = Keuze({});
    for (size_t i : GetParam().geselecteerd)
        keuze.geselecteerd[i] = true;
    EXPECT_EQ(Vul({kRoot}, keuze), GetParam().verwacht);
}

// A level admits its sub-levels too: entry 1 ("3 Mbo") gives 1, 2 and 6, of which entry 2 ("31 Mbo
// eerste") keeps 1 and 6. Education 5 is listed only through entry 0, and with nothing selected
// the list is empty.
INSTANTIATE_TEST_SUITE_P(Niveaus, NiveauRegelTest,
                         ::testing::Values(NiveauGeval{{0}, {1, 2, 3, 4, 5, 6}}, NiveauGeval{{1}, {1, 2, 6}},
                                           NiveauGeval{{2}, {1, 6}}, NiveauGeval{{3}, {3, 4}},
                                           NiveauGeval{{1, 3}, {1, 2, 3, 4, 6}},
                                           // overlapping entries do not list an education twice
                                           NiveauGeval{{1, 2}, {1, 2, 6}},
                                           NiveauGeval{{0, 1}, {1, 2, 3, 4, 5, 6}}, NiveauGeval{{}, {}}));

// ---- the text filter ----

struct FilterGeval {
    const char* filter;
    Rijen verwacht;
};

void PrintTo(const FilterGeval& g, std::ostream* os) {
    *os << '"' << g.filter << '"';
}

class FilterTest : public VulLijstTest, public ::testing::WithParamInterface<FilterGeval> {};

TEST_P(FilterTest, EveryWordMustMatchTheRecordText) {
    EXPECT_EQ(Vul({kRoot}, Keuze({0}), GetParam().filter), GetParam().verwacht) << GetParam().filter;
}

// The order of words and repeated blanks make no difference, but all words must occur in the same
// record, so "havo machinist" finds nothing. Case is ignored for accented letters as well.
// "bouw[!k]" wants another character than k after "bouw", which drops education 2 from the 2, 3
// and 5 of "bouw". The unclosed bracket in "[kun" does not make the filter fail; it still finds
// education 5.
INSTANTIATE_TEST_SUITE_P(Filters, FilterTest,
                         ::testing::Values(FilterGeval{"   ", {1, 2, 3, 4, 5, 6}},
                                           FilterGeval{"bouw", {2, 3, 5}}, FilterGeval{"BOUW", {2, 3, 5}},
                                           FilterGeval{"bouw  100003", {3}}, FilterGeval{"100003 bouw", {3}},
                                           FilterGeval{"\xE9", {3}}, FilterGeval{"\xC9-KLASSE", {3}},
                                           FilterGeval{"#", {1, 2, 3, 4, 5, 6}}, FilterGeval{"7?9", {4}},
                                           FilterGeval{"[v-w]egen", {3}}, FilterGeval{"bouw[!k]", {3, 5}},
                                           FilterGeval{"[kun", {5}}, FilterGeval{"421211", {4}},
                                           FilterGeval{"100004", {4}}, FilterGeval{"havo machinist", {}},
                                           FilterGeval{"n\nh", {}}));

TEST(VullenFilterArrayTest, SplitsAtSpacesAndLowers) {
    EXPECT_EQ(VullenFilterArray("  Bouw  100003 "), (std::vector<std::string>{"bouw", "100003"}));
    // No words means no restriction: the blank filter above lists all six educations.
    EXPECT_TRUE(VullenFilterArray("   ").empty());
}

TEST_F(VulLijstTest, PausesOnceAfterTheFirst5000Educations) {
    std::string regels;
    // One education more than 5000, so that the fill passes the pause point exactly once.
    for (int i = 0; i < 5001; ++i)
        regels += OpleidingRegel("310711", std::to_string(100000 + i), "01", "Havo", "Havo");
    fixture.folder.Write("opleidingen.txt", regels);
    const Classificatie groot = fixture.Laad();
    int pauzes = 0;
    auto rijen = VulLijst(groot, BepaalNodeRegel(std::vector<std::string>{kRoot}), Keuze({0}), {"havo"},
                          [&] { ++pauzes; });
    EXPECT_EQ(rijen.size(), 5001u);
    EXPECT_EQ(pauzes, 1);
}

// ---- tree, level tokens, panel and refusals ----

TEST(NiveauTokensTest, OneTokenPerTakenEntry) {
    // A token is "N" and the first two characters of the entry without blanks: "31 Mbo eerste"
    // gives "N31", "4 Hbo" gives "N4".
    EXPECT_EQ(NiveauTokens(Keuze({2, 3})), (std::vector<std::string>{"N31", "N4"}));
    // Entry 0 takes all entries, itself included, hence "NAl" from "Alle niveaus".
    EXPECT_EQ(NiveauTokens(Keuze({0})), (std::vector<std::string>{"NAl", "N3", "N31", "N4"}));
    // An entry that starts with two blanks gives an empty token, without the "N".
    NiveauKeuze blanco{{"Alle", "  leeg"}, {false, true}};
    EXPECT_EQ(NiveauTokens(blanco), (std::vector<std::string>{""}));
}

TEST_F(VulLijstTest, TheTreeHoldsTheBranchesWithEducationsOfTheLevels) {
    std::vector<std::string> keys;
    for (const BoomRij& rij : BoomVoorNiveaus(*c.moTopNode, {"N4"}))
        keys.push_back(rij.key + "<" + rij.parentKey);
    // Parents come before their children, and the root has an empty parent key. Educations 3 and 4
    // have level 4, so only the branches down to 1112 and 1211 remain; 1111 and sector 05 drop
    // out.
    EXPECT_EQ(keys, (std::vector<std::string>{"K0<", "K10<K0", "K11<K10", "K111<K11", "K1112<K111", "K12<K10",
                                              "K121<K12", "K1211<K121"}));
    // The empty token does not restrict the tree to a level: sector 05, absent under "N4", is
    // back.
    const auto rijen = BoomVoorNiveaus(*c.moTopNode, std::vector<std::string>{std::string()});
    ASSERT_EQ(rijen.size(), 13u);
    EXPECT_EQ(rijen[0].text, "Sectoren");
    EXPECT_EQ(rijen[1].text, "05  Algemeen");
}

TEST_F(VulLijstTest, NoMatchingNodeLeavesNoTreeAtAll) {
    // Without a match the root is left out as well, so the result is empty rather than a lone root
    // row.
    EXPECT_TRUE(BoomVoorNiveaus(*c.moTopNode, {"N9"}).empty());
    EXPECT_TRUE(BoomVoorNiveaus(*c.moTopNode, {}).empty());
}

TEST(NiveauPanelTest, ShowsTheCurrentEntryAndItsSubLevel) {
    const ZoekTeksten teksten{"Alle niveaus", {"Alle subniveaus", "1 Eerste", "2 Tweede", "3 Derde"}, ""};
    // The second text follows from the level code: "3" has no second digit and gets the first
    // sub-level text, while the second digit of "31" leads to "1 Eerste".
    EXPECT_EQ(NiveauPanel(Keuze({1}), 1, teksten), (std::array<std::string, 2>{"3 Mbo", "Alle subniveaus"}));
    EXPECT_EQ(NiveauPanel(Keuze({2}), 2, teksten), (std::array<std::string, 2>{"31 Mbo eerste", "1 Eerste"}));
    EXPECT_EQ(NiveauPanel(Keuze({0}), 0, teksten), (std::array<std::string, 2>{"Alle niveaus", ""}));
    // entry 0 current (moved to by the keyboard) but not selected: no level to show
    EXPECT_EQ(NiveauPanel(Keuze({2}), 0, teksten), (std::array<std::string, 2>{"", ""}));
}

struct WeigeringGeval {
    std::vector<size_t> geselecteerd;
    // Index of the entry that stays selected when the combination is refused; nullopt when it is
    // allowed.
    std::optional<int32_t> blijft;
};

void PrintTo(const WeigeringGeval& g, std::ostream* os) {
    PrintTo(g.geselecteerd, os);
}

class WeigeringTest : public ::testing::TestWithParam<WeigeringGeval> {};

TEST_P(WeigeringTest, RefusesALevelWithItsOwnSubLevelsAndAllLevelsWithAnother) {
    // All entries have the same text, so the outcome can depend only on their positions.
    NiveauKeuze keuze{std::vector<std::string>(18, "x"), std::vector<bool>(18, false)};
    for (size_t i : GetParam().geselecteerd)
        keuze.geselecteerd[i] = true;
    EXPECT_EQ(Weigering(keuze), GetParam().blijft);
}

// Entries 3, 7 and 11 act as levels with their sub-levels behind them: 3 clashes with 4 and 5, 7
// with 10, 11 with 12. Two levels together (3 and 7), or sub-levels without their level (12, 13
// and 14), are allowed. In {0, 3, 4} both rules are broken and the level wins over entry 0, so 3
// stays.
INSTANTIATE_TEST_SUITE_P(Combinaties, WeigeringTest,
                         ::testing::Values(WeigeringGeval{{3, 5}, 3}, WeigeringGeval{{4, 8}, std::nullopt},
                                           WeigeringGeval{{3, 4, 8}, 3}, WeigeringGeval{{7, 10}, 7},
                                           WeigeringGeval{{11, 12}, 11}, WeigeringGeval{{0, 5}, 0},
                                           WeigeringGeval{{0, 3, 4}, 3}, WeigeringGeval{{3, 7}, std::nullopt},
                                           WeigeringGeval{{12, 13, 14}, std::nullopt}));

TEST(WeigeringTest, AShortLevelListCountsMissingEntriesAsNotSelected) {
    // The list ends at index 3, so the higher positions that the rule knows do not exist here.
    EXPECT_EQ(Weigering(NiveauKeuze{{"a", "b", "c", "d"}, {false, false, true, true}}), std::nullopt);
}

} // namespace
