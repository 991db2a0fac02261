#include "models/EducationsModel.h"
#include "rules/search/SearchQuery.h"
#include "rules/text/Text.h"
#include "search/frmZoeken.h"
#include "shell/MDIVEM.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The window's list, panel and count against the fill rule's answer to the query its
// widgets make: the rule is what the window shows.
class FillRuleInTheWindow : public ::testing::Test {
protected:
    // The sample is copied before the search window is asked for, so that its data is there to
    // load. Waiting for exposure gives the widgets the geometry that the clicks rely on. EXPECT is
    // used because ASSERT cannot return from a constructor.
    FillRuleInTheWindow() {
        folder.CopyFrom(VEM_SAMPLE_DIR);
        main.resize(1280, 800);
        main.show();
        zoeken = &main.EnsureSearchWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    }

    // The query of the current tree node (the root when there is none), as the widgets hold it.
    SearchQuery WidgetQuery() const {
        SearchQuery query;
        for (int i = 0; i < zoeken->lstNiveau->count(); ++i) {
            // Text and selected flag are added in the same pass, so that index i means the same
            // level in both lists.
            query.levels.entries.push_back(FromQt(zoeken->lstNiveau->item(i)->text()));
            query.levels.geselecteerd.push_back(zoeken->lstNiveau->item(i)->isSelected());
        }
        const QTreeWidgetItem* node = zoeken->tvTreeView->currentItem();
        if (!node)
            node = zoeken->tvTreeView->topLevelItem(0);
        query.nodeKey = FromQt(node->data(0, Qt::UserRole).toString());
        query.filterText = FromQtExact(zoeken->txtFilter->text());
        // Only the accents option is carried over; a test that sets another option affecting the
        // fill must add it here.
        query.options.accentenNegeren = main.CurrentOptions().IsOn(Option::IgnoreAccents);
        return query;
    }

    void ExpectTheRulesFill(const char* stap) {
        SCOPED_TRACE(stap);
        const FillResult vulling = Fill(zoeken->LoadedClassification(), WidgetQuery());
        const auto* model = static_cast<const EducationsModel*>(zoeken->lvListView->model());
        std::vector<int32_t> getoond;
        // A model in its no-result state counts as zero rows, to be compared with an empty answer
        // from the rule.
        for (int row = 0; row < (model->IsNoResult() ? 0 : model->RowCount()); ++row)
            getoond.push_back(model->Education(row));
        // The window may list rows in a different order from the rule, so only the set of rows is
        // compared, in ascending order.
        std::sort(getoond.begin(), getoond.end());
        EXPECT_EQ(getoond, vulling.rows);
        // This leaves only the helper when it fails; the calling test goes on with its next step.
        ASSERT_TRUE(vulling.node);
        for (size_t i = 0; i < vulling.node->panel.size(); ++i)
            if (vulling.node->panel[i]) {
                // The rule's panel starts at the third text box: entry 0 belongs in box 2, entry 1
                // in box 3. Entries without a value are not checked.
                EXPECT_EQ(zoeken->txtHuidigeSelectie[i + 2]->text(), ToQt(*vulling.node->panel[i])) << i;
            }
        EXPECT_EQ(zoeken->StatusText(), ToQt(RecordCountText(vulling.Count())));
    }

    // The list is not scrolled first, so the entry must already be in view.
    void ClickLevel(int entry) {
        QListWidget* lijst = zoeken->lstNiveau;
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {},
                          lijst->visualItemRect(lijst->item(entry)).center());
    }
    void ClickNode(QTreeWidgetItem* node) {
        zoeken->tvTreeView->scrollToItem(node);
        QTest::mouseClick(zoeken->tvTreeView->viewport(), Qt::LeftButton, {},
                          zoeken->tvTreeView->visualItemRect(node).center());
    }
    void Filter(const QString& tekst) {
        // Setting the text from code does not count as typing in Qt, so it is the Return key that
        // asks for the search.
        zoeken->txtFilter->setText(tekst);
        QTest::keyClick(zoeken->txtFilter, Qt::Key_Return);
    }

    // Members are destroyed in reverse order, so the main window goes before the platform and the
    // folder it was built after. The pointer to the search window does not own it.
    TempProgramFolder folder;
    RecordingPlatform platform;
    MDIVEM main;
    frmZoeken* zoeken = nullptr;
};

TEST_F(FillRuleInTheWindow, ALevelANodeAFilterAndTheAccentsOption) {
    ClickLevel(3);
    ExpectTheRulesFill("a level");
    QTreeWidgetItem* sector = zoeken->tvTreeView->topLevelItem(0)->child(1);
    ASSERT_NE(sector, nullptr);
    // The child has a place on screen to click only once its parent is expanded.
    sector->setExpanded(true);
    ClickNode(sector->child(0));
    ExpectTheRulesFill("a subsector");
    Filter("techn");
    ExpectTheRulesFill("a filter word");
    main.SetOption(Option::IgnoreAccents, true);
    Filter("hygiene");
    ExpectTheRulesFill("accents ignored");
    // Without this check the window and the rule could agree on an empty list and the accents case
    // would prove nothing.
    EXPECT_FALSE(static_cast<const EducationsModel*>(zoeken->lvListView->model())->IsNoResult());
    main.SetOption(Option::IgnoreAccents, false);
    // The same word is searched again so that the list is filled under the changed option.
    Filter("hygiene");
    ExpectTheRulesFill("accents count");
}

} // namespace
