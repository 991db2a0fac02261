#include "rules/classification/Classification.h"

#include "io/search/LoadClassification.h"
#include "rules/classification/Decode.h"
#include "rules/classification/tests/FixtureClassification.h"
#include "rules/search/SearchRules.h"

#include <gtest/gtest.h>
#include <vemkern/testing/Raised.h>

// A load that keeps only what one question needs answers that question as the whole load
// does: the same educations for a fill, the same tree, the same decoding.

namespace {

LevelChoice AllLevels() {
    return {{"Alle niveaus", "3 Mbo", "31 Mbo eerste", "4 Hbo"}, {true, false, false, false}};
}

LevelChoice Hbo() {
    return {{"Alle niveaus", "3 Mbo", "31 Mbo eerste", "4 Hbo"}, {false, false, false, true}};
}

// The educations of a fill by their number and sequence number (a kept education has
// another index than in the whole load).
std::vector<std::string> Filled(const Classification& c, const std::vector<std::string>& pad,
                                const LevelChoice& keuze, const std::vector<std::string>& woorden,
                                const FilterOptions& opties) {
    std::vector<std::string> opleidingen;
    for (int32_t i : FillList(c, DetermineNodeRule(pad), keuze, woorden, opties))
        opleidingen.push_back(c.moSynoniemList.OpleidingEnVolgNummer(i + 1));
    return opleidingen;
}

LoadScope ScopeFor(const std::vector<std::string>& woorden, const FilterOptions& opties) {
    LoadScope scope;
    scope.withoutAccents = opties.accentenNegeren;
    for (const std::string& stuk : RequiredPieces(woorden, opties))
        if (!stuk.empty())
            scope.pieces.push_back(stuk);
    return scope;
}

TEST(LoadScopeTest, AFillOverTheEducationsKeptForItsWordsListsWhatTheWholeLoadLists) {
    FixtureClassification fixture;
    const Classification geheel = fixture.Load();
    ASSERT_FALSE(geheel.loadError);
    const std::vector<std::string> wortel{"Sectoren"}, techniek{"10  Techniek", "Sectoren"};
    const struct {
        const char* filter;
        bool accentenNegeren;
        std::vector<std::string> pad;
        LevelChoice keuze;
        size_t gehouden; // educations the scoped load keeps
    } cases[] = {
        {"bouw", false, wortel, AllLevels(), 3},
        {"bouw", false, techniek, Hbo(), 3},
        {"wegenbouw \xE9-klasse", false, wortel, AllLevels(), 1},
        {"wegenbouw e-klasse", false, wortel, AllLevels(), 0},
        {"wegenbouw e-klasse", true, wortel, AllLevels(), 1},
        {"\xC9-KLASSE", false, wortel, AllLevels(), 1},
        {"bouw*kunst]", false, wortel, AllLevels(), 1},
        {"7#9", false, wortel, AllLevels(), 2}, // the educations with a "7"
        {"#", false, wortel, AllLevels(), 6},   // no plain piece: every education is kept
        {"100006 machinist", false, techniek, AllLevels(), 1},
        {"geen", false, wortel, AllLevels(), 0},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> woorden = VullenFilterArray(LowerCp1252(c.filter));
        const FilterOptions opties{c.accentenNegeren};
        const Classification gehouden =
            LoadClassification(fixture.Files(), "Sectoren", {}, ScopeFor(woorden, opties));
        ASSERT_FALSE(gehouden.loadError) << c.filter << ": " << gehouden.loadError->toStdString();
        EXPECT_EQ(size_t(gehouden.Count()), c.gehouden) << c.filter;
        EXPECT_EQ(Filled(gehouden, c.pad, c.keuze, woorden, opties),
                  Filled(geheel, c.pad, c.keuze, woorden, opties))
            << c.filter;
        for (const auto& tokens : {std::vector<std::string>{"N3"}, std::vector<std::string>{"N4"},
                                   std::vector<std::string>{"N31"}})
            EXPECT_EQ(TreeForLevels(*gehouden.moTopNode, tokens), TreeForLevels(*geheel.moTopNode, tokens))
                << c.filter << ": the tree's levels come from every education";
    }
}

// A sector fill fails on an education whose subsector is no number: it is kept whatever
// the words, so the fill fails as it does over the whole load.
TEST(LoadScopeTest, TheFirstEducationWithoutASectorNumberIsKept) {
    FixtureClassification fixture;
    fixture.folder.Write("opleidingen.txt",
                         EducationLine("421211", "100004", "02", "Constructie", "Constructie") +
                             EducationLine("31ab11", "100001", "01", "Fout", "Fout"));
    LoadScope scope;
    scope.pieces = {"constructie"};
    const Classification c = LoadClassification(fixture.Files(), "Sectoren", {}, scope);
    ASSERT_EQ(c.Count(), 2);
    vemkern::Raised(
        [&] {
            Filled(c, {"10  Techniek", "Sectoren"}, AllLevels(), {"constructie"}, {});
        },
        "a sector fill");
}

// A file large enough to be searched in parts on several threads, its lines ending in
// CR LF or a lone CR, some with a line feed inside, and a last line without an end: the
// educations kept for a word are those the whole load lists for it, wherever the parts and
// the blocks they are read in begin and end.
TEST(LoadScopeTest, AFileSearchedInPartsKeepsWhatTheWholeLoadLists) {
    FixtureClassification fixture;
    std::string regels;
    const char* codes[] = {"310711", "321111", "411112", "421211"};
    for (int k = 1; k <= 40000; ++k) {
        std::string naam = k % 997 == 0  ? "Wiskunde " + std::to_string(k)
                           : k % 13 == 0 ? "Bouw\nkunde"
                                         : "Havo";
        std::string regel = EducationLine(codes[k % 4], std::to_string(100000 + k), "01", naam,
                                          "Havo wiskunde" + std::string(k % 2 ? "" : "x"));
        if (k % 7 == 0)
            regel.pop_back(); // a lone CR
        regels += regel;
    }
    regels.resize(regels.size() - 2); // the last line without its end
    fixture.folder.Write("opleidingen.txt", regels);
    const Classification geheel = fixture.Load();
    ASSERT_FALSE(geheel.loadError) << geheel.loadError->toStdString();
    ASSERT_EQ(geheel.Count(), 40000);
    for (const char* filter : {"wiskunde 9", "bouw kunde", "havo wiskundex", "40000"}) {
        const std::vector<std::string> woorden = VullenFilterArray(filter);
        const Classification gehouden =
            LoadClassification(fixture.Files(), "Sectoren", {}, ScopeFor(woorden, {}));
        ASSERT_FALSE(gehouden.loadError) << filter << ": " << gehouden.loadError->toStdString();
        const auto lijst = Filled(gehouden, {"Sectoren"}, AllLevels(), woorden, {});
        EXPECT_EQ(lijst, Filled(geheel, {"Sectoren"}, AllLevels(), woorden, {})) << filter;
        EXPECT_FALSE(lijst.empty()) << filter;
        EXPECT_LT(gehouden.Count(), geheel.Count()) << filter;
    }
}

// Every record's code reaches the levels, also of a line that follows a lone CR at the very
// end of a block the file is read in.
TEST(LoadScopeTest, ALineAfterALoneCrAtABlocksEndKeepsItsCode) {
    FixtureClassification fixture;
    std::string regels;
    while (regels.size() < (size_t{1} << 20) - 300)
        regels += EducationLine("310711", "100001", "01", "Havo", "Havo");
    std::string vuller = EducationLine("310711", "100002", "01", "Havo", "Havo");
    vuller.resize((size_t{1} << 20) - regels.size() - 1);
    regels += vuller + "\r" + EducationLine("421211", "100003", "01", "Constructie", "Constructie");
    while (regels.size() < (size_t{5} << 20))
        regels += EducationLine("310711", "100004", "01", "Havo", "Havo");
    fixture.folder.Write("opleidingen.txt", regels);
    LoadScope scope;
    scope.pieces = {"geen"};
    const Classification c = LoadClassification(fixture.Files(), "Sectoren", {}, scope);
    ASSERT_FALSE(c.loadError) << c.loadError->toStdString();
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(TreeForLevels(*c.moTopNode, {"N4"}).size(), 5u) << "the root, 10, 12, 121 and 1211";
}

TEST(LoadScopeTest, TheCodeBookAloneDecodesAsTheWholeLoad) {
    FixtureClassification fixture;
    const Classification geheel = fixture.Load();
    ASSERT_FALSE(geheel.loadError);
    fixture.folder.Write("opleidingen.txt", "a line without separator that would fail the load\r\n");
    LoadScope scope;
    scope.codeBookOnly = true;
    const Classification codes = LoadClassification(fixture.Files(), "Sectoren", {}, scope);
    ASSERT_FALSE(codes.loadError) << codes.loadError->toStdString();
    EXPECT_EQ(codes.Count(), 0);
    for (const char* code : {"411112", "321111", "999999"}) {
        const Decode::Parts delen = Decode::PartsOf(code, codes.moCodering),
                            alle = Decode::PartsOf(code, geheel.moCodering);
        for (size_t i = 0; i < delen.size(); ++i) {
            EXPECT_EQ(delen[i].bekend, alle[i].bekend) << code << " part " << i;
            EXPECT_EQ(delen[i].omschrijving, alle[i].omschrijving) << code << " part " << i;
        }
    }
}

} // namespace
