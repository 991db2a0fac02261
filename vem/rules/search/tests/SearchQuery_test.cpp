#include "rules/search/SearchQuery.h"

#include "rules/classification/tests/FixtureClassification.h"

#include <gtest/gtest.h>
#include <vemkern/VemError.h>

namespace {

// The fixture's level list as the window shows it: entry 0, then the level file's lines.
LevelChoice Levels(const Classification& c, const std::vector<size_t>& gekozen) {
    LevelChoice keuze{{"Alle niveaus"}, {false}};
    for (const std::string& regel : c.levelLines) {
        keuze.entries.push_back(regel);
        keuze.geselecteerd.push_back(false);
    }
    for (size_t i : gekozen)
        keuze.geselecteerd[i] = true;
    return keuze;
}

using Panel = std::array<std::optional<std::string>, 4>;

// One query per row, and what its fill shows: the educations (0-based, in synonym-list
// order), panel fields 2 to 5 and whether the tree shows the node at all.
TEST(FillRule, AQueryGivesTheRowsPanelAndCountOfItsNode) {
    const FixtureClassification fixture;
    const Classification c = fixture.Load();
    ASSERT_FALSE(c.loadError) << c.loadError->toStdString();
    const struct {
        const char* name;
        std::vector<size_t> levels; // entries of the level list; 0 is all levels
        std::string node;
        std::optional<std::string> filter;
        bool ignoreAccents;
        bool nodeShown;
        std::vector<int32_t> rows;
        Panel panel;
    } cases[] = {
        {"everything", {0}, "K0", "", false, true, {0, 1, 2, 3, 4, 5}, {}},
        {"a sector", {0}, "K10", "", false, true, {1, 2, 3, 4, 5}, {"10  Techniek", "", "", ""}},
        {"a subsector", {0}, "K11", "", false, true, {1, 2, 4}, {"10  Techniek", "11  Bouw", "", ""}},
        {"a rubriek",
         {0},
         "K1211",
         "",
         false,
         true,
         {3, 5},
         {"10  Techniek", "12  Werktuigbouw", "121  Machinebouw", "1211  Constructie"}},
        {"one level", {3}, "K0", "", false, true, {2, 3}, {}},
        {"a level without the node", {3}, "K07", "", false, false, {}, {}},
        {"a word, in any case", {0}, "K0", "BOUW", false, true, {1, 2, 4}, {}},
        {"two words", {0}, "K0", "bouw kunde", false, true, {1}, {}},
        {"a pattern", {0}, "K0", "7?9", false, true, {3}, {}},
        {"an accent counts", {0}, "K0", "e-klasse", false, true, {}, {}},
        {"an accent ignored", {0}, "K0", "e-klasse", true, true, {2}, {}},
        {"a character no file holds", {0}, "K0", std::nullopt, false, true, {}, {}},
    };
    for (const auto& geval : cases) {
        SCOPED_TRACE(geval.name);
        const SearchQuery query{Levels(c, geval.levels), geval.node, geval.filter,
                                FilterOptions{geval.ignoreAccents}};
        const FillResult vulling = Fill(c, query);
        EXPECT_EQ(vulling.node.has_value(), geval.nodeShown);
        EXPECT_EQ(vulling.rows, geval.rows);
        EXPECT_EQ(vulling.Count(), static_cast<int64_t>(geval.rows.size()));
        if (vulling.node) {
            EXPECT_EQ(vulling.node->panel, geval.panel);
        }
    }
}

// The words a fill highlights are the filter box's words, lowered; a blank text has none.
TEST(FillRule, TheWordsAreTheFilterTextsWordsLowered) {
    // The double blank in the first text gives two words, without an empty one between them.
    const struct {
        std::optional<std::string> filter;
        std::vector<std::string> words;
    } cases[] = {
        {"Bouw  KUNDE", {"bouw", "kunde"}},
        {"   ", {}},
        {std::nullopt, {}},
    };
    for (const auto& geval : cases) {
        SearchQuery query;
        query.filterText = geval.filter;
        EXPECT_EQ(FillWords(query), geval.words) << geval.filter.value_or("(none)");
    }
}

// A failing step is reported through the trap with that step's row, and travels on.
TEST(FillRule, AFailingStepIsReportedWithItsRow) {
    FixtureClassification fixture;
    // The code has the letters ab where the subsector's digits belong, so comparing this education
    // with sector K05 goes wrong.
    fixture.folder.Write("opleidingen.txt", EducationLine("31ab11", "100001", "01", "Fout", "Fout"));
    const Classification c = fixture.Load();
    std::vector<std::string> stappen;
    // The trap notes the step before running its body, so the step that throws is in the list too.
    // It has to call body itself and let the exception pass.
    const FillStepTrap trap = [&](const ErrorRow& stap, const std::function<void()>& body) {
        stappen.push_back(stap.procedureText);
        body();
    };
    const SearchQuery query{Levels(c, {0}), "K05", "fout", {}};
    // The tree is handed in ready-made, so K05 is there whatever tree the one broken education
    // would give.
    const std::vector<TreeRow> boom{{"K0", "Sectoren", ""}, {"K05", "05  Algemeen", "K0"}};
    EXPECT_THROW(Fill(c, boom, query, trap), vemkern::VemError);
    EXPECT_EQ(stappen, (std::vector<std::string>{"VullenFilterArray", "AddToListView"}));
}

// Two queries are the same search exactly when every part is the same.
TEST(SearchQuery, IsTheSameOnlyWhenEveryPartIs) {
    const SearchQuery basis{{{"Alle niveaus", "3 Mbo"}, {true, false}}, "K0", "bouw", {false}};
    EXPECT_EQ(basis, basis);
    const struct {
        const char* name;
        std::function<void(SearchQuery&)> change;
    } cases[] = {
        {"another level selected",
         [](SearchQuery& q) {
             q.levels.geselecteerd = {false, true};
         }},
        {"another level list",
         [](SearchQuery& q) {
             q.levels.entries[1] = "4 Hbo";
         }},
        {"another node",
         [](SearchQuery& q) {
             q.nodeKey = "K10";
         }},
        {"another filter text",
         [](SearchQuery& q) {
             q.filterText = "bouwen";
         }},
        {"a text in another case",
         [](SearchQuery& q) {
             // Case counts here, although FillWords lowers both texts to the same word: queries
             // with equal words can still be different searches.
             q.filterText = "Bouw";
         }},
        {"a text no file holds",
         [](SearchQuery& q) {
             q.filterText.reset();
         }},
        {"accents ignored",
         [](SearchQuery& q) {
             q.options.accentenNegeren = true;
         }},
    };
    for (const auto& geval : cases) {
        // Each case starts from a fresh copy, so a difference can only come from its own change.
        SearchQuery ander = basis;
        geval.change(ander);
        EXPECT_FALSE(ander == basis) << geval.name;
        EXPECT_NE(ander, basis) << geval.name;
    }
}

} // namespace
