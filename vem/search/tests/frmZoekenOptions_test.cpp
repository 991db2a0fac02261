#include "search/tests/SampleSearchWindow.h"

#include "models/EducationsModel.h"
#include "rules/settings/Options.h"
#include "rules/text/Text.h"
#include "search/HighlightDelegate.h"
#include "shell/MDIVEM.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// The search window with the options of the Extra menu as the test sets them.
using SearchWindowOptionsTest = SampleSearchWindowTest;

TEST_F(SearchWindowOptionsTest, IgnoringAccentsFindsTheAccentedSpellingAtOnce) {
    const Classification& c = zoeken->LoadedClassification();
    Search(ToQt("financi\xEBle"));
    const std::vector<int32_t> metTrema = Educations();
    ASSERT_FALSE(metTrema.empty());
    Search("financiele");
    const std::vector<int32_t> zonderTrema = Educations();
    for (int32_t i : zonderTrema)
        EXPECT_EQ(c.Text(i).find("financi\xEBle"), std::string::npos);

    main.SetOption(Option::IgnoreAccents, true);
    Search("financiele");
    std::vector<int32_t> beide = metTrema;
    beide.insert(beide.end(), zonderTrema.begin(), zonderTrema.end());
    std::sort(beide.begin(), beide.end());
    std::vector<int32_t> gevonden = Educations();
    std::sort(gevonden.begin(), gevonden.end());
    EXPECT_EQ(gevonden, beide);
    Search(ToQt("FINANCI\xCBLE"));
    gevonden = Educations();
    std::sort(gevonden.begin(), gevonden.end());
    EXPECT_EQ(gevonden, beide);

    main.SetOption(Option::IgnoreAccents, false);
    Search("financiele");
    EXPECT_EQ(Educations(), zonderTrema);
}

// The option reaches the save commands of the menu at once: a new CSV file in UTF-8 with
// its byte-order mark.
TEST_F(SearchWindowOptionsTest, SavingInUtf8FromTheMenu) {
    Search(ToQt("financi\xEBle"));
    ASSERT_FALSE(Educations().empty());
    const auto opslaan = [&](const std::string& naam) {
        platform.saveAnswers.push_back(ToQt(folder.Path() + "/" + naam));
        main.Menus().mnuOpslaanSelectie->trigger();
        QFile file(ToQt(folder.Path() + "/" + naam));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << naam;
        return file.readAll().toStdString();
    };
    const std::string w1252 = opslaan("w.csv");
    main.SetOption(Option::SaveUtf8, true);
    const std::string utf8 = opslaan("u.csv");
    EXPECT_NE(w1252.find("financi\xEBle"), std::string::npos);
    EXPECT_EQ(utf8, "\xEF\xBB\xBF" + ToQt(w1252).toUtf8().toStdString());
    EXPECT_TRUE(platform.messages.empty());
}

// Typing with search while typing on: nothing happens before a pause, then the list shows
// what Enter would have listed, with one fill for the whole burst; the focus, the text and
// the cursor stay in the filter box.
TEST_F(SearchWindowOptionsTest, SearchWhileTypingFillsOnceAfterAPauseAndKeepsTheFilterBox) {
    Search("wiskunde");
    const std::vector<int32_t> naEnter = Educations();
    ASSERT_FALSE(naEnter.empty());
    QSignalSpy resets(&Model(), &QAbstractItemModel::modelReset);
    Search("");
    const qsizetype resetsPerVulling = resets.count();
    zoeken->txtFilter->clear();
    main.SetOption(Option::SearchWhileTyping, true);
    resets.clear();

    zoeken->txtFilter->setFocus();
    QTest::keyClicks(zoeken->txtFilter, "wiskunde");
    QTest::keyClick(zoeken->txtFilter, Qt::Key_Left);
    QTest::keyClick(zoeken->txtFilter, Qt::Key_Left);
    EXPECT_EQ(resets.count(), 0) << "no fill before the pause";
    const auto klaar = [&] {
        return !zoeken->TypingSearcher().IsPauseRunning() && !zoeken->TypingSearcher().IsSearchRunning() &&
               !zoeken->FillPlanner().HasPending() && resets.count() > 0;
    };
    ASSERT_TRUE(QTest::qWaitFor(klaar, 5000));
    QTest::qWait(SearchWhileTyping::kPauzeMs * 2);
    EXPECT_EQ(resets.count(), resetsPerVulling) << "one fill for the burst";
    EXPECT_EQ(Educations(), naEnter);
    EXPECT_EQ(zoeken->txtFilter->text(), "wiskunde");
    EXPECT_EQ(zoeken->txtFilter->cursorPosition(), 6);
    EXPECT_TRUE(zoeken->txtFilter->hasFocus() || !QApplication::focusWidget());
    EXPECT_EQ(zoeken->StatusText(), QString("%1 records  ").arg(naEnter.size()));

    // Text that finds nothing shows the no-result row, as Enter does.
    resets.clear();
    QTest::keyClicks(zoeken->txtFilter, "qqq");
    ASSERT_TRUE(QTest::qWaitFor(klaar, 5000));
    EXPECT_TRUE(Model().IsNoResult());
    EXPECT_EQ(zoeken->txtFilter->text(), "wiskunqqqde");

    // Off again: typing changes nothing but the text.
    main.SetOption(Option::SearchWhileTyping, false);
    resets.clear();
    QTest::keyClicks(zoeken->txtFilter, "x");
    QTest::qWait(SearchWhileTyping::kPauzeMs * 2);
    EXPECT_EQ(resets.count(), 0);
}

// Marking the matches: the delegate marks what the words matched in the rows as shown, the
// picture of the list changes at once, and the list itself (what is listed and exported) not.
TEST_F(SearchWindowOptionsTest, MarkingMatchesChangesOnlyThePicture) {
    Search("wiskunde 1*");
    const std::vector<int32_t> rijen = Educations();
    ASSERT_FALSE(rijen.empty());
    const QModelIndex eerste = Model().index(0, EducationsModel::Naam);
    EXPECT_TRUE(Highlighting().RangesFor(eerste)[3].empty()) << "off: nothing marked";
    const QImage uit = zoeken->lvListView->viewport()->grab().toImage();

    main.SetOption(Option::HighlightMatches, true);
    const ColumnRanges bereiken = Highlighting().RangesFor(eerste);
    const std::string naam = FromQt(eerste.data().toString());
    bool wiskunde = false;
    for (const Range& deel : bereiken[3])
        wiskunde = wiskunde || LowerCp1252(naam.substr(deel.begin, deel.lengte)) == "wiskunde";
    EXPECT_TRUE(wiskunde || !bereiken[4].empty()) << naam;
    EXPECT_FALSE(bereiken[0].empty() && bereiken[1].empty()) << "1* marks a digit run in the code or number";
    const QImage aan = zoeken->lvListView->viewport()->grab().toImage();
    EXPECT_NE(aan, uit);
    EXPECT_EQ(Educations(), rijen);

    main.SetOption(Option::HighlightMatches, false);
    EXPECT_EQ(zoeken->lvListView->viewport()->grab().toImage(), uit);
}

TEST(HighlightColoursTest, ReadableInLightAndDarkPalettesAndSelectedRows) {
    QPalette licht(QColor(0xEF, 0xEF, 0xEF));
    licht.setColor(QPalette::Base, Qt::white);
    licht.setColor(QPalette::Text, Qt::black);
    licht.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    licht.setColor(QPalette::HighlightedText, Qt::white);
    QPalette donker(QColor(0x35, 0x35, 0x35));
    donker.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    donker.setColor(QPalette::Text, Qt::white);
    donker.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    donker.setColor(QPalette::HighlightedText, Qt::black);
    QPalette geel = licht; // a selection colour too light for white text
    geel.setColor(QPalette::Highlight, QColor(0xFF, 0xE0, 0x60));
    for (const QPalette& palette : {licht, donker, geel, QApplication::palette()}) {
        for (bool geselecteerd : {false, true}) {
            const HighlightColours kleuren = ColoursForHighlight(palette, geselecteerd);
            const QColor achter = palette.color(geselecteerd ? QPalette::Highlight : QPalette::Base);
            EXPECT_GE(Contrast(kleuren.tekst, kleuren.tint), 4.5)
                << palette.color(QPalette::Base).name().toStdString();
            EXPECT_GT(Contrast(kleuren.tint, achter), 1.15)
                << "the tint shows against " << achter.name().toStdString();
        }
    }
}

} // namespace
