#include "search/tests/SampleSearchWindow.h"

#include "models/EducationsModel.h"
#include "rules/matching/Matcher.h"
#include "rules/search/RankedSearch.h"
#include "rules/settings/Options.h"
#include "rules/text/Text.h"
#include "search/HighlightDelegate.h"
#include "shell/MDIVEM.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The search window over the sample classification with "Zoeken op gelijkenis" on.
class SimilaritySearchTest : public SampleSearchWindowTest {
protected:
    SimilaritySearchTest() { main.SetOption(Option::SimilaritySearch, true); }

    const Classification& C() const { return zoeken->LoadedClassification(); }
    std::string Name(int32_t i) const {
        return std::string(C().moSynoniemList.View(i + 1, vemkern::CSynoniemList::Field::Naam));
    }
    std::string Number(int32_t i) const {
        return std::string(C().moSynoniemList.View(i + 1, vemkern::CSynoniemList::Field::Opleidingsnummer));
    }
    void ClickColumn(int kolom) {
        QHeaderView* header = zoeken->lvListView->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(kolom) + 5, header->height() / 2));
    }
};

// What the engine ranks first is listed first, each education's names together; the
// status bar counts the rows.
TEST_F(SimilaritySearchTest, TypedFiltersListTheEnginesEducationsBestFirst) {
    for (const char* getypt : {"farmacie", "Farmacie klinische", "dans", "wo-master farmacie"}) {
        Search(getypt);
        const std::vector<int32_t> rijen = Educations();
        ASSERT_FALSE(rijen.empty()) << getypt;
        const std::vector<Matching::Candidate> beste = Matching::IndexOf(C()).Rank(getypt, {3, {}});
        ASSERT_FALSE(beste.empty());
        EXPECT_EQ(Number(rijen[0]), Number(beste[0].education)) << getypt;
        std::vector<std::string> gezien;
        for (int32_t i : rijen)
            if (gezien.empty() || gezien.back() != Number(i)) {
                EXPECT_EQ(std::count(gezien.begin(), gezien.end(), Number(i)), 0)
                    << getypt << ": " << Number(i);
                gezien.push_back(Number(i));
            }
        EXPECT_EQ(FromQt(zoeken->StatusText()), RecordCountText(static_cast<int64_t>(rijen.size())));
    }
}

// A column click sorts the ranked rows (ascending on the name column, also when it was the
// column sorted on before); Enter brings the engine's order back.
TEST_F(SimilaritySearchTest, AColumnClickSortsAndEnterRestoresTheRankedOrder) {
    main.SetOption(Option::SimilaritySearch, false);
    Search("farmacie");
    ClickColumn(EducationsModel::Naam); // the name column was sorted on before
    main.SetOption(Option::SimilaritySearch, true);
    Search("farmacie");
    const std::vector<int32_t> gerangschikt = Educations();
    ASSERT_GT(gerangschikt.size(), 2u);
    ClickColumn(EducationsModel::Naam);
    std::vector<int32_t> gesorteerd = Educations();
    std::vector<std::string> namen;
    for (int32_t i : gesorteerd)
        namen.push_back(SortKeys::NameKey(Name(i)));
    EXPECT_TRUE(std::is_sorted(namen.begin(), namen.end()));
    std::sort(gesorteerd.begin(), gesorteerd.end());
    std::vector<int32_t> zelfde = gerangschikt;
    std::sort(zelfde.begin(), zelfde.end());
    EXPECT_EQ(gesorteerd, zelfde);
    EXPECT_NE(Educations(), gerangschikt);
    QTest::keyClick(zoeken->txtFilter, Qt::Key_Return);
    EXPECT_EQ(Educations(), gerangschikt);
}

// Turned off, the next Enter lists exactly as without the option, sorted on the column in force.
TEST_F(SimilaritySearchTest, OffListsAsTheExactFilterDoes) {
    Search("farmacie");
    main.SetOption(Option::SimilaritySearch, false);
    Search("farmacie");
    const std::vector<int32_t> uit = Educations();
    std::vector<int32_t> exact;
    for (int32_t i = 0; i < C().Count(); ++i)
        if (C().Text(i).find("farmacie") != std::string::npos)
            exact.push_back(i);
    std::vector<int32_t> gesorteerd = uit;
    std::sort(gesorteerd.begin(), gesorteerd.end());
    EXPECT_EQ(gesorteerd, exact);
    EXPECT_TRUE(Model().SortState().sorted);
}

// With the highlight on, what the engine matched is marked: the typed word, or the name's
// word a typo stands for.
TEST_F(SimilaritySearchTest, TheHighlightMarksWhatMatched) {
    main.SetOption(Option::HighlightMatches, true);
    for (const char* getypt : {"farmacie", "farmacei"}) {
        Search(getypt);
        const QModelIndex eerste = Model().index(0, EducationsModel::Naam);
        const ColumnRanges delen = Highlighting().RangesFor(eerste);
        ASSERT_FALSE(delen[EducationsModel::Naam].empty()) << getypt;
        const Range deel = delen[EducationsModel::Naam].front();
        EXPECT_EQ(LowerCp1252(Name(Model().Education(0)).substr(deel.begin, deel.lengte)), "farmacie")
            << getypt;
    }
}

// An exact filter that finds nothing offers the engine's suggestion in status panel 2; a
// click on it (or Alt+B) searches for it.
TEST_F(SimilaritySearchTest, DidYouMeanOffersTheNearestWordsAndTakesThemOnAClick) {
    main.SetOption(Option::SimilaritySearch, false);
    const std::optional<std::string> suggestie = Matching::IndexOf(C()).Suggestion("farmacei klinische");
    ASSERT_TRUE(suggestie);
    Search("farmacei klinische");
    ASSERT_TRUE(Model().IsNoResult());
    EXPECT_EQ(FromQt(zoeken->StatusText2()), DidYouMeanText(*suggestie));
    auto* panel = zoeken->findChild<QLabel*>("sbStatusBar_Panel2");
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_EQ(FromQt(zoeken->txtFilter->text()), *suggestie);
    EXPECT_FALSE(Model().IsNoResult());
    EXPECT_EQ(zoeken->StatusText2(), QString());

    Search("farmacei klinische");
    QTest::keyClick(zoeken->tvTreeView, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(FromQt(zoeken->txtFilter->text()), *suggestie);
    EXPECT_FALSE(Model().IsNoResult());
}

// Nothing is offered when what was typed is found, or matches nothing at all.
TEST_F(SimilaritySearchTest, NoSuggestionWithoutANeed) {
    main.SetOption(Option::SimilaritySearch, false);
    for (const char* getypt : {"farmacie", "qqqqqq"}) {
        Search(getypt);
        EXPECT_EQ(zoeken->StatusText2(), QString()) << getypt;
        EXPECT_FALSE(zoeken->Suggestion()) << getypt;
    }
}

} // namespace
