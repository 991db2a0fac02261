#include "search/tests/SampleSearchWindow.h"

#include "io/common/UserStore.h"
#include "models/EducationsModel.h"
#include "rules/settings/Options.h"
#include "rules/text/Text.h"
#include "shell/MDIVEM.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"

#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The search window over a copy of the sample, whose changes say 3381 is now 3811.
class ConversionsTest : public SampleSearchWindowTest {
protected:
    // The listed educations (0-based) in ascending order.
    std::vector<int32_t> Educations() const {
        // The call is qualified because this method hides the base one; unqualified it would call
        // itself. Sorting takes the list's own order out of the comparison.
        std::vector<int32_t> lijst = SampleSearchWindowTest::Educations();
        std::sort(lijst.begin(), lijst.end());
        return lijst;
    }
    void ClickRow(int row, Qt::KeyboardModifiers toetsen = {}) {
        QTreeView* lijst = zoeken->lvListView;
        // A row outside the viewport has a rectangle outside it too, so without the scroll the
        // click would miss.
        lijst->scrollTo(Model().index(row, 0));
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, toetsen,
                          lijst->visualRect(Model().index(row, 0)).center());
    }
    // The first listed row whose VEM code is the given one.
    int RowOf(const std::string& code) const {
        const auto& lijst = zoeken->LoadedClassification().moSynoniemList;
        // Rows with a negative education number are passed over before the look-up. The + 1 turns
        // the 0-based number into the 1-based synonym index.
        for (int row = 0; row < Model().rowCount(); ++row)
            if (Model().Education(row) >= 0 && lijst.SynVEMCode(Model().Education(row) + 1) == code)
                return row;
        // The failure is recorded but does not stop the test, which goes on with row 0.
        ADD_FAILURE() << "no row with code " << code;
        return 0;
    }
};

TEST_F(ConversionsTest, TheOptionFollowsTheOtherOptionsOffByDefaultAndRemembered) {
    QAction* optie = main.findChild<QAction*>("mnuConversiesTonen");
    ASSERT_NE(optie, nullptr);
    const QList<QAction*> extra = main.Menus().mnuExtra->actions();
    EXPECT_EQ(extra.indexOf(optie), extra.indexOf(main.findChild<QAction*>("mnuZoekenOpGelijkenis")) + 1);
    EXPECT_EQ(optie->text(), "&Conversies tonen");
    EXPECT_TRUE(optie->isCheckable());
    EXPECT_FALSE(optie->isChecked());
    optie->trigger();
    EXPECT_EQ(
        QSettings(UserStore::FilePath(), QSettings::IniFormat).value("Settings/ConversiesTonen").toString(),
        "1");
    EXPECT_TRUE(ReadOptions().IsOn(Option::ShowConversions));
}

TEST_F(ConversionsTest, ThePanelShowsTheOneCurrentEducationsConversions) {
    Search("bouwkunde");
    // The row number is kept for the later clicks, which holds only while nothing refills or sorts
    // the list.
    const int bouwkunde = RowOf("423811");
    ClickRow(bouwkunde);
    EXPECT_EQ(zoeken->StatusText2(), "") << "off: nothing";

    // No click follows before the next check, so setting the option must itself refresh the panel
    // for the row already selected.
    main.SetOption(Option::ShowConversions, true);
    const QString verwacht =
        "ISCED-niveau 6; aggregaat Techniek; gewijzigd, was 3381 (Bouwkunde ondergebracht "
        "bij rubrieksgroep 381)";
    EXPECT_EQ(zoeken->StatusText2().toStdString(), verwacht.toStdString())
        << "at once for the current education";
    ClickRow(bouwkunde);
    EXPECT_EQ(zoeken->StatusText2().toStdString(), verwacht.toStdString());
    // The second row must differ from the first, since a Ctrl click on a selected row deselects
    // it: row 1 is taken when bouwkunde stands at row 0, otherwise row 0.
    ClickRow(bouwkunde == 0 ? 1 : 0, Qt::ControlModifier);
    EXPECT_EQ(zoeken->StatusText2(), "") << "two selected";
    ClickRow(RowOf("333811"));
    EXPECT_TRUE(zoeken->StatusText2().startsWith("ISCED-niveau 4; aggregaat Techniek; gewijzigd, was 3381"))
        << zoeken->StatusText2().toStdString();

    main.SetOption(Option::ShowConversions, false);
    EXPECT_EQ(zoeken->StatusText2(), "");
    EXPECT_TRUE(platform.messages.empty());
}

// A filter word that is an old code lists what its text matches and the educations under
// the new code, and says where the code went; off, the filter is the plain one.
TEST_F(ConversionsTest, AnOldCodeInTheFilterListsTheEducationsUnderItsNewCode) {
    // With the option still off this gives the plain text matches, the base to which the
    // educations under the new code are added.
    Search("3381");
    const std::vector<int32_t> alleenTekst = Educations();
    std::vector<int32_t> verwacht = alleenTekst;
    const auto& lijst = zoeken->LoadedClassification().moSynoniemList;
    // Dropping the first two characters leaves the part that the changes are about: 423811 and
    // 333811 both give 3811. Synonym k is listed as education k - 1.
    for (int32_t k = 1; k <= lijst.SynCount(); ++k)
        if (lijst.SynVEMCode(k).substr(2) == "3811")
            verwacht.push_back(k - 1);
    std::sort(verwacht.begin(), verwacht.end());
    // An education that matches the text and also has the new code must count once; unique only
    // removes neighbours, hence the sort before it.
    verwacht.erase(std::unique(verwacht.begin(), verwacht.end()), verwacht.end());
    // If the new code added nothing, the comparison below would pass even with the option doing
    // nothing.
    ASSERT_GT(verwacht.size(), alleenTekst.size());
    EXPECT_EQ(zoeken->StatusText2(), "");

    main.SetOption(Option::ShowConversions, true);
    Search("3381");
    EXPECT_EQ(Educations(), verwacht);
    EXPECT_EQ(zoeken->StatusText2(), "3381 is nu 3811");
    EXPECT_EQ(zoeken->StatusText().toStdString(), RecordCountText(static_cast<int64_t>(verwacht.size())));
    Search("bouwkunde");
    EXPECT_EQ(zoeken->StatusText2(), "") << "the next fill says nothing of it";
}

// Tables that cannot be read leave their part out, without a message box.
TEST_F(ConversionsTest, AMissingOrUnusableTableLeavesItsPartOut) {
    folder.Remove("Documenten/Aggregatieschema.csv");
    // This table does exist but holds a PDF header instead of rows, so a missing file and an
    // unusable one are covered together.
    folder.Write("Documenten/Wijzigingen.csv", "%PDF-1.4\n");
    main.SetOption(Option::ShowConversions, true);
    Search("bouwkunde");
    ClickRow(RowOf("423811"));
    EXPECT_EQ(zoeken->StatusText2().toStdString(), "ISCED-niveau 6");
    Search("3381");
    // Without the changes table nothing links 3381 to a new code, so the panel stays empty.
    EXPECT_EQ(zoeken->StatusText2(), "");
    EXPECT_TRUE(platform.messages.empty());
}

} // namespace
