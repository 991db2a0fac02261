#include "search/frmZoeken.h"

#include "models/EducationsModel.h"
#include "shell/MDIVEM.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"
#include "ui/CutTextToolTips.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTest>
#include <QToolTip>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

const QString kHint = "Klik op een niveau of druk op Enter in het tekstvak";

// The scale the tests run at: 1, or QT_SCALE_FACTOR's when they run again for a
// high-density screen.
double ExpectedScale() {
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                                        : 1.0;
}

// What a new user meets in the search window (over a copy of the sample): the hints of
// status panel 2, a list whose columns can all be reached.
class FirstUseTest : public ::testing::Test {
protected:
    FirstUseTest() {
        QSettings("VEM", "VEM").clear();
        folder.CopyFrom(VEM_SAMPLE_DIR);
        main.resize(1280, 800);
        main.show();
        zoeken = &main.EnsureSearchWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    }
    ~FirstUseTest() override { QSettings("VEM", "VEM").clear(); }

    void Search(const QString& filter) {
        zoeken->txtFilter->setText(filter);
        QTest::keyClick(zoeken->txtFilter, Qt::Key_Return);
    }
    const EducationsModel& Model() const {
        return *static_cast<EducationsModel*>(zoeken->lvListView->model());
    }
    void ClickFirstRow() {
        QTreeView* lijst = zoeken->lvListView;
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {},
                          lijst->visualRect(Model().index(0, 0)).center());
    }

    TempProgramFolder folder;
    RecordingPlatform platform;
    MDIVEM main;
    frmZoeken* zoeken = nullptr;
};

// Until the first fill the panel says how to list something; a fill ends it, and clearing
// the selection (the window as after loading) brings it back.
TEST_F(FirstUseTest, TheFirstFillHintStandsUntilTheFirstFill) {
    EXPECT_EQ(zoeken->StatusText2(), kHint);
    Search("");
    EXPECT_EQ(zoeken->StatusText2(), "");
    EXPECT_GT(Model().RowCount(), 0);
    main.findChild<QAction*>("mnuSelectieWissen")->trigger();
    EXPECT_EQ(zoeken->StatusText2(), kHint);
    const QListWidget* niveaus = zoeken->lstNiveau;
    QTest::mouseClick(niveaus->viewport(), Qt::LeftButton, {},
                      niveaus->visualItemRect(niveaus->item(3)).center());
    EXPECT_EQ(zoeken->StatusText2(), "") << "a level click fills too";
}

// Until the first fill the list's own area shows the hint too, painted in the middle of the
// empty list and no row of it, so that no command can save or copy it.
TEST_F(FirstUseTest, TheEmptyListPaintsTheHintInItsMiddle) {
    EducationList& lijst = *zoeken->lvListView;
    EXPECT_EQ(lijst.EmptyText(), kHint);
    EXPECT_EQ(Model().RowCount(), 0);
    platform.saveAnswers.push_back(folder.Full("leeg.txt"));
    main.findChild<QAction*>("mnuOpslaanSelectie")->trigger();
    QFile opgeslagen(folder.Full("leeg.txt"));
    EXPECT_FALSE(opgeslagen.open(QIODevice::ReadOnly) && opgeslagen.readAll().contains("Klik op een niveau"));
    const QImage metHint = lijst.viewport()->grab().toImage();
    lijst.SetEmptyText({});
    const QImage zonder = lijst.viewport()->grab().toImage();
    lijst.SetEmptyText(kHint);
    // The text stands in the middle: the rows of pixels there differ, the top ones do not.
    const int midden = metHint.height() / 2;
    bool verschilt = false;
    for (int y = midden - 10; y <= midden + 10 && !verschilt; ++y)
        for (int x = 0; x < metHint.width() && !verschilt; ++x)
            verschilt = metHint.pixel(x, y) != zonder.pixel(x, y);
    EXPECT_TRUE(verschilt) << "the hint is painted in the middle";
    for (int x = 0; x < metHint.width(); ++x)
        ASSERT_EQ(metHint.pixel(x, 2), zonder.pixel(x, 2)) << "nothing painted at the top, x " << x;
    Search("");
    EXPECT_EQ(lijst.EmptyText(), "");
    main.findChild<QAction*>("mnuSelectieWissen")->trigger();
    EXPECT_EQ(lijst.EmptyText(), kHint);
}

// A word with a list never closed is named; the no-result row stays; the next fill with
// valid words takes the text away.
TEST_F(FirstUseTest, AnInvalidPatternIsNamedUntilAFillWithValidWords) {
    Search("leraar ler[aa");
    EXPECT_EQ(zoeken->StatusText2(), "Ongeldig patroon: ler[aa");
    EXPECT_TRUE(Model().IsNoResult());
    Search("leraar");
    EXPECT_EQ(zoeken->StatusText2(), "");
    EXPECT_FALSE(Model().IsNoResult());
    Search("Bouw[");
    EXPECT_EQ(zoeken->StatusText2(), "Ongeldig patroon: bouw[") << "the word as matched, in lower case";
    main.findChild<QAction*>("mnuSelectieWissen")->trigger();
    EXPECT_EQ(zoeken->StatusText2(), kHint) << "cleared with the filter";
}

// After a save the panel says how many records went to which file, until the next action;
// a save that wrote nothing says nothing.
TEST_F(FirstUseTest, ASaveIsConfirmedUntilTheNextAction) {
    Search("leraar");
    const int rijen = Model().RowCount();
    ASSERT_GT(rijen, 1);
    platform.saveAnswers.push_back(folder.Full("lijst.txt"));
    main.findChild<QAction*>("mnuOpslaanSelectie")->trigger();
    EXPECT_EQ(zoeken->StatusText2(), QString("Opgeslagen: %1 records in lijst.txt").arg(rijen));
    QTest::keyClick(zoeken->lvListView, Qt::Key_Control); // a modifier alone is no action
    EXPECT_TRUE(zoeken->StatusText2().startsWith("Opgeslagen: "));
    ClickFirstRow();
    EXPECT_EQ(zoeken->StatusText2(), "");

    platform.saveAnswers.push_back(folder.Full("lijst.txt"));
    main.findChild<QAction*>("mnuToevoegenRecords")->trigger();
    EXPECT_EQ(zoeken->StatusText2(), "Opgeslagen: 1 records in lijst.txt");
    QTest::keyClick(zoeken->txtFilter, Qt::Key_A);
    EXPECT_EQ(zoeken->StatusText2(), "");

    main.findChild<QAction*>("mnuOpslaanSelectie")->trigger(); // cancelled
    EXPECT_EQ(zoeken->StatusText2(), "");
}

// On a small screen the list's last shown column can still be brought into view, and the
// list itself lies inside the window.
TEST_F(FirstUseTest, TheListsLastColumnIsReachableAt1024By768) {
    main.showNormal();
    main.resize(1024, 768);
    QApplication::processEvents();
    EXPECT_EQ(main.devicePixelRatio(), ExpectedScale());
    Search("leraar");
    QTreeView* lijst = zoeken->lvListView;
    EXPECT_LE(lijst->mapTo(zoeken, QPoint(lijst->width(), lijst->height())).x(), zoeken->width());
    const QModelIndex laatste = Model().index(0, EducationsModel::Hoofdnaam);
    lijst->scrollTo(laatste);
    const QRect cel = lijst->visualRect(laatste);
    EXPECT_TRUE(lijst->viewport()->rect().intersects(cel)) << "column Hoofdnaam out of reach";
    EXPECT_LE(cel.left(), lijst->viewport()->width() - 20) << "column Hoofdnaam shows at least a little";
}

// On a small screen a level name cut by the list is read whole in a tooltip where the
// mouse rests on it; a name shown whole gets none.
TEST_F(FirstUseTest, CutLevelNamesAreReadInATooltipAt1024By768) {
    main.showNormal();
    main.resize(1024, 768);
    QApplication::processEvents();
    EXPECT_EQ(main.devicePixelRatio(), ExpectedScale());
    QListWidget* niveaus = zoeken->lstNiveau;
    const QRect zichtbaar = niveaus->viewport()->rect();
    int afgekapt = 0, heel = 0;
    for (int i = 0; i < niveaus->count(); ++i) {
        niveaus->scrollToItem(niveaus->item(i));
        const QRect vak = niveaus->visualItemRect(niveaus->item(i)).intersected(zichtbaar);
        const QString naam = niveaus->item(i)->text();
        const int breedte = niveaus->fontMetrics().horizontalAdvance(naam);
        if (breedte <= vak.width() && breedte + 40 >= vak.width())
            continue; // too close to tell
        const QModelIndex index = niveaus->model()->index(i, 0);
        if (breedte > vak.width()) {
            ++afgekapt;
            QHelpEvent rust(QEvent::ToolTip, vak.center(), niveaus->viewport()->mapToGlobal(vak.center()));
            QApplication::sendEvent(niveaus->viewport(), &rust);
            EXPECT_TRUE(QToolTip::isVisible()) << naam.toStdString();
            EXPECT_EQ(QToolTip::text(), naam);
        } else {
            ++heel;
            EXPECT_EQ(CutTextToolTip(*niveaus, index), "") << naam.toStdString();
        }
    }
    EXPECT_GT(afgekapt, 0) << "no level name is cut at 1024 x 768";
    EXPECT_GT(heel, 0);
}

} // namespace
