#include "search/frmZoeken.h"

#include "models/EducationsModel.h"
#include "rules/classification/Decode.h"
#include "rules/text/Text.h"
#include "shell/MDIVEM.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"
#include "ui/Twips.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The search window over a copy of the sample program folder.
class SearchWindowTest : public ::testing::Test {
protected:
    // The main window is already constructed when this body runs, so the program files have to be
    // in place before EnsureSearchWindow, not earlier.
    SearchWindowTest() {
        folder.CopyFrom(VEM_SAMPLE_DIR);
        // A fixed size gives the tests that work with positions, such as the click below the last
        // row and the divider drag, a known layout.
        main.resize(1280, 800);
        main.show();
        zoeken = &main.EnsureSearchWindow();
        // The helpers click at item positions, which needs a window that is laid out and exposed.
        // ASSERT_TRUE cannot be used in a constructor, hence EXPECT_TRUE.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    }

    // Entries count from 0, and entry 0 is the one for all levels. A plain click replaces the
    // selection, while a click with Ctrl adds or removes one entry. The list is not scrolled
    // first, so the entry must be in view.
    void ClickLevel(int entry, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QListWidget* lijst = zoeken->lstNiveau;
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, modifiers,
                          lijst->visualItemRect(lijst->item(entry)).center());
    }

    // Scrolling comes first because a node outside the visible part has a rectangle outside the
    // viewport, and the click would miss it.
    void ClickNode(QTreeWidgetItem* node) {
        QTreeWidget* boom = zoeken->tvTreeView;
        boom->scrollToItem(node);
        QTest::mouseClick(boom->viewport(), Qt::LeftButton, {}, boom->visualItemRect(node).center());
    }

    // The no-result message is a row of the model too, so 1 can mean one education or none found.
    // Cell(0, 0) tells them apart.
    int Rows() const { return zoeken->lvListView->model()->rowCount(); }
    // Rows and columns count from 0 in the order shown, whereas ListRows and SortOnColumn count
    // from 1.
    QString Cell(int row, int column) const {
        return zoeken->lvListView->model()->index(row, column).data().toString();
    }
    // The tests read indexes 0 to 5. Index 0 holds the level, 1 the sublevel, 2 the sector and 3
    // the subsector.
    QString Panel(int i) const { return zoeken->txtHuidigeSelectie[static_cast<size_t>(i)]->text(); }

    // Members are destroyed in reverse order, so the main window goes before the platform and the
    // folder.
    TempProgramFolder folder;
    RecordingPlatform platform;
    MDIVEM main;
    // Not owned by the fixture. The helpers above go through this pointer, so a test that opens a
    // second main window redirects them by assigning it.
    frmZoeken* zoeken = nullptr;
};

TEST_F(SearchWindowTest, OpensWithAllLevelsSelectedAndNothingListed) {
    const Classification& c = zoeken->LoadedClassification();
    ASSERT_FALSE(c.loadError) << c.loadError->toStdString();
    EXPECT_GT(c.Count(), 10000);
    // One entry for each level line, plus the leading entry for all levels.
    EXPECT_EQ(zoeken->lstNiveau->count(), static_cast<int>(c.levelLines.size()) + 1);
    EXPECT_EQ(zoeken->lstNiveau->item(0)->text(), "Alle niveaus");
    EXPECT_TRUE(zoeken->lstNiveau->item(0)->isSelected());
    // The entry for all levels is selected at opening but not searched: tree and list stay empty
    // until a level is clicked.
    EXPECT_EQ(zoeken->tvTreeView->topLevelItemCount(), 0);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(main.Menus().mnuOpslaan->menuAction()->isEnabled());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SearchWindowTest, ALevelClickANodeClickAndEnterInTheFilterFillTreeListPanelAndStatus) {
    const Classification& c = zoeken->LoadedClassification();

    ClickLevel(3); // "3 Middelbaar beroepsonderwijs"
    ASSERT_GT(zoeken->tvTreeView->topLevelItemCount(), 0);
    EXPECT_EQ(zoeken->tvTreeView->topLevelItem(0)->text(0), "Sectoren");
    EXPECT_EQ(Panel(0), "3 Middelbaar beroepsonderwijs");
    EXPECT_EQ(Panel(1), "Alle subniveaus");
    // The count for the whole level, against which the narrower searches below are compared.
    const int niveau3 = Rows();
    ASSERT_GT(niveau3, 0);
    // Looks at rows 0, 97, 194 and so on. The first digit of an education's code is its level.
    for (int row = 0; row < niveau3; row += 97)
        EXPECT_TRUE(Cell(row, 0).startsWith('3')) << row;
    // The two trailing spaces belong to the status text, also in the other status checks.
    EXPECT_EQ(zoeken->StatusText(), QString("%1 records  ").arg(niveau3));
    EXPECT_TRUE(main.Menus().mnuOpslaan->menuAction()->isEnabled());
    EXPECT_TRUE(main.Menus().mnuSorteren->menuAction()->isEnabled());
    EXPECT_TRUE(zoeken->lvListView->selectionModel()->isRowSelected(0, {}));

    QTreeWidgetItem* sector = zoeken->tvTreeView->topLevelItem(0)->child(1);
    ASSERT_NE(sector, nullptr);
    sector->setExpanded(true);
    QTreeWidgetItem* subsector = sector->child(0);
    ClickNode(subsector);
    ASSERT_GT(Rows(), 0);
    EXPECT_LT(Rows(), niveau3);
    for (int row = 0; row < Rows(); ++row) {
        EXPECT_TRUE(Cell(row, 0).startsWith('3')) << row;
        // The third and fourth characters of the code are the subsector: a code 310711 belongs
        // under a node whose text starts with 07.
        EXPECT_EQ(Cell(row, 0).mid(2, 2), subsector->text(0).left(2)) << row;
    }
    EXPECT_EQ(Panel(2), subsector->parent()->text(0));
    EXPECT_EQ(Panel(3), subsector->text(0));
    // The click stopped at a subsector, so the part of the panel below it stays empty.
    EXPECT_EQ(Panel(4), "");
    EXPECT_EQ(zoeken->StatusText(), QString("%1 records  ").arg(Rows()));

    // A capital in the filter finds the lower-case and the capitalised spelling alike.
    const std::string woord = LowerCp1252(c.moSynoniemList.Naam(1).substr(0, 5));
    // Typed in capitals but looked up below in lower case, so the check passes only if the search
    // ignores case.
    QTest::keyClicks(zoeken->txtFilter, ToQt(woord).toUpper());
    QTest::keyClick(zoeken->txtFilter, Qt::Key_Return);
    ASSERT_GT(Rows(), 0);
    // The bound is the count of the level, not that of the subsector clicked before.
    EXPECT_LE(Rows(), niveau3);
    for (int row = 0; row < Rows(); ++row) {
        // Education gives the index in the classification behind a shown row, which leads to the
        // text the filter searches.
        const int32_t i = static_cast<EducationsModel*>(zoeken->lvListView->model())->Education(row);
        EXPECT_NE(c.Text(i).find(woord), std::string::npos) << row;
    }
    EXPECT_EQ(zoeken->StatusText(), QString("%1 records  ").arg(Rows()));
    // Where the test window is not the active one, no widget has the focus, and the second half
    // accepts that.
    EXPECT_TRUE(zoeken->tvTreeView->hasFocus() || !QApplication::focusWidget());
}

TEST_F(SearchWindowTest, TheExportReadsTheListAsShown) {
    ClickLevel(0);
    const IListRows& rows = zoeken->ListRows();
    ASSERT_EQ(rows.RowCount(), Rows());
    EXPECT_EQ(ToQt(rows.Text(1, 1)), Cell(0, 0));
    // The export counts from 1 and the model from 0, so row 2, column 4 of the export is Cell(1,
    // 3).
    EXPECT_EQ(ToQt(rows.Text(2, 4)), Cell(1, 3));
    // Column 6 joins columns 2 and 3 without a separator: 100003 and 01 give 10000301.
    EXPECT_EQ(std::string(rows.Text(2, 6)), std::string(rows.Text(2, 2)).append(rows.Text(2, 3)));
    // A fill selects the first row and no other, which several tests below build on.
    EXPECT_TRUE(rows.IsSelected(1));
    EXPECT_FALSE(rows.IsSelected(2));
    EXPECT_EQ(rows.HeaderText(4), "Opleidingsnaam");
}

TEST_F(SearchWindowTest, NoLevelSelectedLeavesNoTreeAndTheSelectedNoResultRow) {
    ClickLevel(0, Qt::ControlModifier); // deselects the only selected entry
    ASSERT_TRUE(zoeken->lstNiveau->selectedItems().empty());
    EXPECT_EQ(zoeken->tvTreeView->topLevelItemCount(), 0);
    // Finding nothing still leaves one row, which carries the message in its first column.
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, 0), "Er zijn geen opleidingen gevonden die aan de selectie voldoen.");
    EXPECT_TRUE(zoeken->lvListView->selectionModel()->isRowSelected(0, {}));
    EXPECT_EQ(zoeken->StatusText(), "0 records  ");
}

TEST_F(SearchWindowTest, TheNoResultRowCountsForNoRecordAndCannotBeSaved) {
    ClickLevel(0);
    zoeken->lvListView->setFocus(); // the list gives up the focus after the next fill
    ClickLevel(0, Qt::ControlModifier);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(zoeken->StatusText(), "0 records  ");
    EXPECT_FALSE(main.Menus().mnuOpslaan->menuAction()->isEnabled());
    EXPECT_FALSE(main.Menus().mnuSorteren->menuAction()->isEnabled());
    // A click on an education changes the status to its position. The message row has no position,
    // so the count of 0 must stay.
    QTest::mouseClick(zoeken->lvListView->viewport(), Qt::LeftButton, {},
                      zoeken->lvListView->visualRect(zoeken->lvListView->model()->index(0, 0)).center());
    EXPECT_EQ(zoeken->StatusText(), "0 records  ");
}

// A save command that reaches a list that found nothing writes nothing: the list says it
// shows no educations, and every command refuses it before its dialog.
TEST_F(SearchWindowTest, ASaveCommandThatReachesTheNoResultRowIsRefused) {
    ClickLevel(0, Qt::ControlModifier); // the no-result row, selected
    ASSERT_TRUE(zoeken->ListRows().IsNoResult());
    const FrameMenus& menus = main.Menus();
    for (QAction* command : {menus.mnuOpslaanSelectie, menus.mnuToevoegenSelectie, menus.mnuOpslaanRecords,
                             menus.mnuToevoegenRecords}) {
        platform.messages.clear();
        command->trigger();
        ASSERT_EQ(platform.messages.size(), 1u) << command->objectName().toStdString();
        EXPECT_EQ(platform.messages[0].shown, ExportCommands::NoResultMessage());
    }
    EXPECT_TRUE(platform.saveRequests.empty());
    ClickLevel(0);
    EXPECT_FALSE(zoeken->ListRows().IsNoResult());
}

TEST_F(SearchWindowTest, ANodeFillIsOneResetOfTheList) {
    ClickLevel(0);
    // Attached after the level click, so it counts only the resets that the node click causes.
    QSignalSpy resets(zoeken->lvListView->model(), &QAbstractItemModel::modelReset);
    ClickNode(zoeken->tvTreeView->topLevelItem(0));
    EXPECT_EQ(resets.count(), 1);
    // The root node narrows nothing, so the list holds the whole classification.
    EXPECT_EQ(Rows(), zoeken->LoadedClassification().Count());
}

TEST_F(SearchWindowTest, AFilterThatFindsNothingShowsTheNoResultRow) {
    ClickLevel(0);
    QTest::keyClicks(zoeken->txtFilter, "qqqxyz");
    QTest::keyClick(zoeken->txtFilter, Qt::Key_Return);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, 0), "Er zijn geen opleidingen gevonden die aan de selectie voldoen.");
    // Here the message row is not selected, unlike after deselecting the last level. The tree
    // stays as well, because a level is still selected.
    EXPECT_FALSE(zoeken->lvListView->selectionModel()->isRowSelected(0, {}));
    EXPECT_FALSE(main.Menus().mnuOpslaan->menuAction()->isEnabled());
    EXPECT_GT(zoeken->tvTreeView->topLevelItemCount(), 0);
}

// A filter word is matched as the data files hold it, in Windows-1252: a word with a
// character outside it matches nothing (it never turns into a wildcard), one inside it
// still finds its rows.
TEST_F(SearchWindowTest, AFilterWordOutsideWindows1252FindsNothing) {
    ClickLevel(0);
    // One character outside the code page spoils the whole word: bouw alone finds rows, but bouw
    // followed by an omega finds none. Since a question mark does find rows, a character silently
    // replaced by one would show up here as a false hit.
    const struct {
        const char* typed; // UTF-8
        bool finds;
    } cases[] = {
        {"\u0141", false}, {"\u65E5\u672C", false}, {"bouw \u03A9", false},
        {"?", true},       {"bouw", true},          {"b\u00F3uw\U0001F600", false},
    };
    for (const auto& c : cases) {
        // setText replaces the word of the previous case, where keyClicks would add to it.
        zoeken->txtFilter->setText(QString::fromUtf8(c.typed));
        QTest::keyClick(zoeken->txtFilter, Qt::Key_Return);
        // The row count alone is not enough, since a word may also find exactly one education.
        const bool geenResultaat =
            Rows() == 1 && Cell(0, 0) == "Er zijn geen opleidingen gevonden die aan de selectie voldoen.";
        EXPECT_EQ(!geenResultaat, c.finds) << c.typed;
        EXPECT_EQ(zoeken->StatusText(), c.finds ? QString("%1 records  ").arg(Rows()) : "0 records  ")
            << c.typed;
    }
}

TEST_F(SearchWindowTest, ARefusedCombinationShowsTheMessageAndKeepsTreeAndList) {
    ClickLevel(3);
    const int rijen = Rows();
    // Entries 3 and 5 may not be selected together, so this click has to be undone by the window.
    ClickLevel(5, Qt::ControlModifier);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "VEMAPP");
    EXPECT_EQ(platform.messages[0].icon, MsgIcon::Information);
    // The earlier selection is put back, including the current row, so that the level list again
    // matches the tree and list that were kept.
    EXPECT_EQ(zoeken->lstNiveau->selectedItems().size(), 1);
    EXPECT_TRUE(zoeken->lstNiveau->item(3)->isSelected());
    EXPECT_EQ(zoeken->lstNiveau->currentRow(), 3);
    EXPECT_EQ(Rows(), rijen);
    // The panel is emptied all the same, although the list still shows the rows of entry 3.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Panel(i), "") << i;
    // Without a cursor of its own the window reports an inherited shape, so the attribute is
    // checked too. A refusal must not leave the wait cursor behind.
    EXPECT_TRUE(zoeken->cursor().shape() != Qt::WaitCursor || !zoeken->testAttribute(Qt::WA_SetCursor));
}

TEST_F(SearchWindowTest, TwoSubLevelsOfDifferentLevelsAreAcceptedWithAnEmptyPanel) {
    ClickLevel(4);
    ClickLevel(8, Qt::ControlModifier);
    EXPECT_TRUE(platform.messages.empty());
    ASSERT_GT(Rows(), 0);
    // Samples every 31st row. The first two digits of the code are the sublevel, and both selected
    // sublevels are allowed.
    for (int row = 0; row < Rows(); row += 31) {
        const QString code = Cell(row, 0).left(2);
        EXPECT_TRUE(code == "31" || code == "41") << row;
    }
    // With two entries selected there is no single level to name, so all six texts stay empty.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Panel(i), "") << i;
}

TEST_F(SearchWindowTest, ExpandAndCollapseSwitchTheNodePicture) {
    ClickLevel(0);
    QTreeWidgetItem* root = zoeken->tvTreeView->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    root->setExpanded(true);
    // The item keeps the name of its picture as text under this role, and TreeState reads it from
    // there as well.
    EXPECT_EQ(root->data(0, Qt::UserRole + 1).toString(), "Open");
    root->setExpanded(false);
    EXPECT_EQ(root->data(0, Qt::UserRole + 1).toString(), "Closed");
    EXPECT_EQ(zoeken->imlToolbarIcons.size(), 2u);
}

// The tree as the user sees and reaches it: per node its text, whether it is expanded,
// selected or current, and its picture; and where the view is scrolled to.
std::vector<std::string> TreeState(QTreeWidget& boom) {
    std::vector<std::string> staat;
    for (QTreeWidgetItemIterator it(&boom); *it; ++it) {
        QTreeWidgetItem* node = *it;
        staat.push_back(node->text(0).toStdString() + (node->isExpanded() ? " open" : "") +
                        (node->isSelected() ? " selected" : "") +
                        (boom.currentItem() == node ? " current" : "") + " " +
                        node->data(0, Qt::UserRole + 1).toString().toStdString());
    }
    staat.push_back("scrolled " + std::to_string(boom.verticalScrollBar()->value()));
    return staat;
}

// Enter for the same levels keeps the tree's nodes, and leaves them as a tree made again:
// as a level click that changes the tree leaves it.
TEST_F(SearchWindowTest, EnterForTheSameLevelsLeavesTheTreeAsMadeAgain) {
    QTreeWidget& boom = *zoeken->tvTreeView;
    // Disturbs everything TreeState records: expansion, selection, current node, pictures and
    // scroll position. The nodes are looked up at each call, because a level click can replace
    // them and leave older pointers dangling.
    const auto verander = [&] {
        QTreeWidgetItem* sector = boom.topLevelItem(0)->child(1);
        boom.topLevelItem(0)->setExpanded(true);
        sector->setExpanded(true);
        ClickNode(sector->child(0));
        boom.verticalScrollBar()->setValue(boom.verticalScrollBar()->maximum());
    };
    // Gives the reference state. The tree of one level is disturbed first, so that the state taken
    // after the next level click is that of a tree made again, with no trace of the changes.
    ClickLevel(3);
    verander();
    ClickLevel(0); // another tree: made again
    const std::vector<std::string> gemaakt = TreeState(boom);
    // Keeps the comparison below from passing on a nearly empty tree.
    ASSERT_GT(gemaakt.size(), 10u);
    // A new tree has its root current but not selected, and collapsed.
    EXPECT_EQ(gemaakt.front(), "Sectoren current Closed");

    const QTreeWidgetItem* root = boom.topLevelItem(0);
    verander();
    zoeken->txtFilter->setFocus();
    QTest::keyClick(zoeken->txtFilter, Qt::Key_Return);
    EXPECT_EQ(boom.topLevelItem(0), root) << "the same nodes";
    EXPECT_EQ(TreeState(boom), gemaakt);
    EXPECT_TRUE(boom.hasFocus() || !QApplication::focusWidget());
}

TEST_F(SearchWindowTest, ClickingAnEducationDecodesItsCodeAndShowsItsPosition) {
    ClickLevel(0);
    QTreeView* lijst = zoeken->lvListView;
    const QModelIndex derde = lijst->model()->index(2, 0);
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, lijst->visualRect(derde).center());
    // The expected texts come from the decoder itself, so this checks that the window passes on
    // the right code and shows all six results, not the decoding.
    const Decode::PanelTexts verwacht =
        Decode::PanelTextsOf(FromQt(Cell(2, 0)), zoeken->LoadedClassification().moCodering);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(FromQt(Panel(i)), verwacht[static_cast<size_t>(i)]) << i;
    // Makes sure the loop above did not merely compare empty texts.
    EXPECT_FALSE(verwacht[5].empty());
    // Positions count from 1, so the row with index 2 is record 3.
    EXPECT_EQ(zoeken->StatusText(), QString("Record 3 van %1  ").arg(Rows()));

    const QModelIndex vierde = lijst->model()->index(3, 0);
    // Ctrl adds a second row to the selection. Two educations have no single code to decode, so
    // the panel empties.
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      lijst->visualRect(vierde).center());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Panel(i), "") << i;

    // The position shows while the list has the focus. Once the focus leaves it, the status
    // returns to the count.
    zoeken->txtFilter->setFocus();
    EXPECT_EQ(zoeken->StatusText(), QString("%1 records  ").arg(Rows()));
}

// The space below the last row: the view clears its selection there, and the panel and
// the status follow as after a click on a row (without a current row: the count).
TEST_F(SearchWindowTest, AClickBelowTheRowsEmptiesThePanel) {
    ClickLevel(0);
    QTest::keyClicks(zoeken->txtFilter, Cell(0, 1)); // one education's number: a short list
    QTest::keyClick(zoeken->txtFilter, Qt::Key_Return);
    QTreeView* lijst = zoeken->lvListView;
    ASSERT_GT(Rows(), 0);
    const QRect laatste = lijst->visualRect(lijst->model()->index(Rows() - 1, 0));
    // Two row heights below the bottom edge of the last row: with rows 20 pixels high and a bottom
    // edge at 39, the click lands at 79.
    const QPoint leeg(laatste.center().x(), laatste.bottom() + 2 * laatste.height());
    // Both conditions must hold for the click to test anything: the point lies inside the viewport
    // and on no row.
    ASSERT_LT(leeg.y(), lijst->viewport()->height());
    ASSERT_FALSE(lijst->indexAt(leeg).isValid());

    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, laatste.center());
    // The panel has to be filled first, or its being empty afterwards would prove nothing.
    ASSERT_NE(Panel(0), "");
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, leeg);
    EXPECT_TRUE(lijst->selectionModel()->selectedRows().isEmpty());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Panel(i), "") << i;
    // The view keeps its current row, so the status tells that row's position.
    EXPECT_EQ(lijst->currentIndex().row(), Rows() - 1);
    // A single arg call fills both places marked %1, which fits here because the position of the
    // last row equals the count.
    EXPECT_EQ(zoeken->StatusText(), QString("Record %1 van %1  ").arg(Rows()));

    lijst->setCurrentIndex({});
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, leeg);
    EXPECT_EQ(zoeken->StatusText(), QString("%1 records  ").arg(Rows()));
}

TEST_F(SearchWindowTest, CtrlASelectsEveryRowUnlessAnotherKeyCameBetween) {
    ClickLevel(0);
    QTreeView* lijst = zoeken->lvListView;
    lijst->setFocus();
    auto geselecteerd = [&] {
        return lijst->selectionModel()->selectedRows().size();
    };

    // Raw key events, one by one, as the keyboard sends them.
    auto toets = [&](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(lijst, &event);
    };
    // Shift goes down and up between Ctrl and A, so this A does not select everything.
    toets(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    toets(QEvent::KeyPress, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
    toets(QEvent::KeyRelease, Qt::Key_Shift, Qt::ControlModifier);
    toets(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    toets(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier);
    toets(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    // The one selected row is the first, left from the fill.
    EXPECT_EQ(geselecteerd(), 1);

    // The same keys without another one in between select all rows.
    toets(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    toets(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    toets(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier);
    toets(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(geselecteerd(), Rows());
}

TEST_F(SearchWindowTest, CtrlCCopiesTheSelectedRowsWithTheirFiveVisibleColumns) {
    ClickLevel(0);
    QTreeView* lijst = zoeken->lvListView;
    lijst->selectionModel()->select(lijst->model()->index(1, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    lijst->setFocus();
    QTest::keyClick(lijst, Qt::Key_C, Qt::ControlModifier);
    QString verwacht;
    for (int row : {0, 1})
        verwacht +=
            QStringList{Cell(row, 0), Cell(row, 1), Cell(row, 2), Cell(row, 3), Cell(row, 4)}.join('\t') +
            '\n';
    EXPECT_EQ(QGuiApplication::clipboard()->text(), verwacht);
}

TEST_F(SearchWindowTest, ColumnClicksSortBothWaysAndALevelClickResetsToAscending) {
    ClickLevel(0);
    auto kolom = [&](int column) {
        QStringList teksten;
        for (int row = 0; row < Rows(); ++row)
            teksten << Cell(row, column);
        return teksten;
    };
    ASSERT_GT(Rows(), 2);
    QStringList codes = kolom(0);
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end())); // column 1 before any sort command

    QHeaderView* header = zoeken->lvListView->header();
    // The position is taken in the header's viewport, 5 pixels inside the left edge of the second
    // column.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    QStringList nummers = kolom(1);
    EXPECT_TRUE(std::is_sorted(nummers.begin(), nummers.end()));
    // Sort columns count from 1, so header section 1 is column 2.
    EXPECT_EQ(zoeken->mlColumnSorted(), 2);
    // A second command on the same column reverses its order. The reverse iterators below check
    // for descending.
    zoeken->SortOnColumn(2);
    nummers = kolom(1);
    EXPECT_TRUE(std::is_sorted(nummers.rbegin(), nummers.rend()));

    // The level click keeps column 2 as the sort column but makes it ascending again. The next
    // command on that column therefore goes straight to descending.
    ClickLevel(0);
    nummers = kolom(1);
    EXPECT_TRUE(std::is_sorted(nummers.begin(), nummers.end()));
    zoeken->SortOnColumn(2);
    nummers = kolom(1);
    EXPECT_TRUE(std::is_sorted(nummers.rbegin(), nummers.rend()));
}

// After a descending sort, a new search lists its rows in ascending order at once: the
// list is reset once and not put in another order afterwards.
TEST_F(SearchWindowTest, ASearchAfterADescendingSortOrdersItsRowsOnce) {
    ClickLevel(0);
    // The list starts out sorted on column 1, so the first command sorts column 2 ascending and
    // the second reverses it.
    zoeken->SortOnColumn(2);
    zoeken->SortOnColumn(2);
    ASSERT_GT(Rows(), 2);
    ASSERT_GT(Cell(0, 1), Cell(Rows() - 1, 1)) << "descending";
    // Both spies start after the sorting, so they see only what the level click does.
    QSignalSpy herschikt(zoeken->lvListView->model(), &QAbstractItemModel::layoutChanged);
    QSignalSpy opnieuw(zoeken->lvListView->model(), &QAbstractItemModel::modelReset);
    ClickLevel(3);
    ASSERT_GT(Rows(), 2);
    QStringList nummers;
    for (int row = 0; row < Rows(); ++row)
        nummers << Cell(row, 1);
    EXPECT_TRUE(std::is_sorted(nummers.begin(), nummers.end()));
    EXPECT_EQ(herschikt.count(), 0);
    EXPECT_GE(opnieuw.count(), 1);
}

TEST_F(SearchWindowTest, SortingKeepsTheSelectedEducationsSelected) {
    ClickLevel(0);
    QTreeView* lijst = zoeken->lvListView;
    // The number identifies the education after the sort, when its row may have changed.
    const QString gekozen = Cell(5, 1);
    lijst->selectionModel()->setCurrentIndex(lijst->model()->index(5, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    zoeken->SortOnColumn(2);
    const QModelIndexList rijen = lijst->selectionModel()->selectedRows();
    ASSERT_EQ(rijen.size(), 1);
    EXPECT_EQ(Cell(rijen[0].row(), 1), gekozen);
    // The current row has to move along with the selection, otherwise it would point at another
    // education.
    EXPECT_EQ(lijst->currentIndex().row(), rijen[0].row());
}

TEST_F(SearchWindowTest, ClearingTheSelectionCriteriaResetsTheWindow) {
    ClickLevel(3);
    QTest::keyClicks(zoeken->txtFilter, "bouw");
    zoeken->ClearSelection();
    // The same state as at opening: the entry for all levels is selected, but nothing has been
    // searched.
    EXPECT_EQ(zoeken->tvTreeView->topLevelItemCount(), 0);
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(zoeken->lstNiveau->selectedItems().size(), 1);
    EXPECT_TRUE(zoeken->lstNiveau->item(0)->isSelected());
    EXPECT_EQ(zoeken->lstNiveau->currentRow(), 0);
    EXPECT_EQ(zoeken->txtFilter->text(), "");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Panel(i), "") << i;
    EXPECT_FALSE(main.Menus().mnuOpslaan->menuAction()->isEnabled());
    EXPECT_FALSE(main.Menus().mnuSorteren->menuAction()->isEnabled());
}

TEST_F(SearchWindowTest, TheDividerIsDraggedWithinItsLimits) {
    QWidget* strip = zoeken->imgSplitter;
    QWidget* balk = zoeken->picSplitter;
    auto muis = [&](QEvent::Type type, int x, Qt::MouseButtons buttons) {
        const QPointF plaats(x, strip->height() / 2.0);
        QMouseEvent event(type, plaats, strip->mapToGlobal(plaats),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(strip, &event);
    };
    const QRect voor = strip->geometry();
    muis(QEvent::MouseMove, -1000, Qt::NoButton);
    EXPECT_FALSE(balk->isVisible());
    EXPECT_EQ(strip->geometry(), voor);

    const double breedte = PixelsToTwipsX(zoeken->width());
    muis(QEvent::MouseButtonPress, 1, Qt::LeftButton);
    EXPECT_TRUE(balk->isVisible());
    muis(QEvent::MouseMove, -10000, Qt::LeftButton);
    EXPECT_EQ(balk->x(), TwipsToPixelsX(500));
    muis(QEvent::MouseButtonRelease, -10000, Qt::NoButton);
    EXPECT_FALSE(balk->isVisible());
    EXPECT_EQ(strip->x(), TwipsToPixelsX(3900));
    EXPECT_EQ(zoeken->lvListView->x(), strip->x() + strip->width());

    muis(QEvent::MouseButtonPress, 1, Qt::LeftButton);
    muis(QEvent::MouseMove, 100000, Qt::LeftButton);
    EXPECT_EQ(balk->x(), TwipsToPixelsX(breedte - 500));
    muis(QEvent::MouseButtonRelease, 100000, Qt::NoButton);
    EXPECT_EQ(strip->x(), TwipsToPixelsX(breedte - 3900));
}

TEST_F(SearchWindowTest, TheUpperBandFollowsTheWindowWidth) {
    const double breedte = PixelsToTwipsX(zoeken->width());
    const TwipsRect filter = PixelsToTwips(zoeken->fraFilter->geometry());
    EXPECT_NEAR(filter.left, 4050, 15);
    // With a window width of 15000 twips the filter frame is 10750 wide and, starting at 4050,
    // ends 200 before the right edge. The tolerance of 15 allows for rounding to whole pixels.
    EXPECT_NEAR(filter.width, breedte - 3850 - 400, 15);
    EXPECT_NEAR(PixelsToTwips(zoeken->fraSelectie->geometry()).width, 3850, 15);
    // The second column gets 2.5 of 22 parts of the list's width: 1250 twips when the list is
    // 11000 wide.
    EXPECT_EQ(zoeken->lvListView->columnWidth(1),
              TwipsToPixelsX(PixelsToTwipsX(zoeken->lvListView->width()) / 22 * 2.5));
}

// A load that stopped part-way leaves educations and a tree that are not the
// classification: the window searches none of it, and says why, until a search window
// opened on repaired files loads it.
TEST_F(SearchWindowTest, AfterAFailedLoadNothingIsSearchedUntilAWindowLoadsAgain) {
    main.close();
    TempProgramFolder fout;
    fout.CopyFrom(VEM_SAMPLE_DIR);
    QFile opleidingen(fout.Full("Programma/opleidingen.txt"));
    ASSERT_TRUE(opleidingen.open(QIODevice::ReadOnly));
    const std::string goed = opleidingen.readAll().toStdString();
    opleidingen.close();
    fout.Write("Programma/opleidingen.txt", goed + "31ab11 999999 01 Geen getal\r\n");
    MDIVEM tweede;
    tweede.resize(1280, 800);
    tweede.show();
    zoeken = &tweede.EnsureSearchWindow();
    ASSERT_EQ(platform.messages.size(), 1u); // the load stopped at the education that is not a number
    const QString nietGeladen = Cell(0, 0);
    EXPECT_TRUE(nietGeladen.startsWith("De classificatie kon niet worden geladen"))
        << nietGeladen.toStdString();
    for (int keer = 0; keer < 2; ++keer) {
        ClickLevel(0);
        EXPECT_EQ(zoeken->tvTreeView->topLevelItemCount(), 0);
        ASSERT_EQ(Rows(), 1);
        EXPECT_EQ(Cell(0, 0), nietGeladen);
        EXPECT_EQ(zoeken->StatusText(), "De classificatie kon niet worden geladen");
        EXPECT_TRUE(zoeken->tvTreeView->isEnabled());
        EXPECT_FALSE(zoeken->testAttribute(Qt::WA_SetCursor));
        QTest::keyClick(zoeken->txtFilter, Qt::Key_Return);
        EXPECT_EQ(Cell(0, 0), nietGeladen);
    }

    fout.Write("Programma/opleidingen.txt", goed);
    zoeken->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(tweede.SearchWindow(), nullptr);
    tweede.findChild<QAction*>("mnuNaarZoekenScherm")->trigger();
    zoeken = tweede.SearchWindow();
    ASSERT_NE(zoeken, nullptr);
    ClickLevel(0);
    ASSERT_GT(Rows(), 1);
    EXPECT_GE(static_cast<EducationsModel*>(zoeken->lvListView->model())->Education(0), 0);
    EXPECT_EQ(zoeken->StatusText(), QString("%1 records  ").arg(Rows()));
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(SearchWindowTest, ALoadFailureIsShownAndTheWindowStillOpens) {
    main.close();
    TempProgramFolder kapot;
    kapot.CopyFrom(VEM_SAMPLE_DIR);
    // The second line is the one the load cannot accept, and the message has to name this file.
    kapot.Write("Programma/subsector.txt", "06 Basis\r\n99 Zonder sector\r\n");
    MDIVEM tweede;
    frmZoeken& z = tweede.EnsureSearchWindow();
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().title, "VEMAPP");
    EXPECT_NE(platform.messages.back().text.find("subsector.txt"), std::string::npos);
    // More than the entry for all levels is present, so the levels are listed despite the failure.
    EXPECT_GT(z.lstNiveau->count(), 1);
}

} // namespace
