// The search window driven by the keyboard alone: key presses sent to the widget that has
// the focus, on the sample program folder and on a large generated one.

#include "io/settings/CReadIniFile.h"
#include "models/EducationsModel.h"
#include "rules/classification/Decode.h"
#include "rules/text/Text.h"
#include "search/frmZoeken.h"
#include "shell/MDIVEM.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"
#include "ui/Globals.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFocusFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Counts the fills the window runs, by its hourglass, and the most that ran at once.
class FillProbe : public QObject {
public:
    explicit FillProbe(QWidget& window)
        : mWindow(window) {
        window.installEventFilter(this);
    }
    int fills = 0;
    int mostAtOnce = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::CursorChange)
            return false;
        if (mWindow.testAttribute(Qt::WA_SetCursor) && mWindow.cursor().shape() == Qt::WaitCursor) {
            ++fills;
            mostAtOnce = std::max(mostAtOnce, ++mRunning);
        } else if (mRunning > 0) {
            --mRunning;
        }
        return false;
    }

private:
    QWidget& mWindow;
    int mRunning = 0;
};

class KeyboardTest : public ::testing::Test {
protected:
    void Open() {
        main.resize(1280, 800);
        main.show();
        zoeken = &main.EnsureSearchWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        probe.emplace(*zoeken);
    }

    // Starts the program on a copy of the sample as a user does, straight into the
    // search window.
    void StartOnTheSample() {
        folder.CopyFrom(VEM_SAMPLE_DIR);
        gbAfsluiten = gbOpeningsschermTonen = gbZoekvensterViaMenu = false;
        QSettings("VEM", "VEM").clear();
        ASSERT_TRUE(main.Start());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        zoeken = main.SearchWindow();
        ASSERT_NE(zoeken, nullptr);
        QCoreApplication::processEvents();
    }

    // Sends keys ("Right, Down", "Shift+Tab") to the widget that has the focus, and lets
    // the window finish what they started.
    void Keys(const char* keys) {
        const QKeySequence sequence(QString::fromLatin1(keys));
        ASSERT_EQ(sequence.count(), QString::fromLatin1(keys).count(", ") + 1)
            << keys << ": four keys at most";
        for (int i = 0; i < sequence.count(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << keys;
            QTest::keyClick(focus, sequence[i].key(), sequence[i].keyboardModifiers());
        }
        QCoreApplication::processEvents();
    }

    QString FocusName() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    int Rows() const { return zoeken->lvListView->model()->rowCount(); }
    QString Panel(size_t i) const { return zoeken->txtHuidigeSelectie[i]->text(); }

    // The educations a node lists with every level and no filter, counted from the codes.
    int EducationsBelow(const QTreeWidgetItem* node) const {
        const Classification& c = zoeken->LoadedClassification();
        const std::string code = FromQt(node->text(0).section("  ", 0, 0));
        const bool sector = node->parent() && !node->parent()->parent();
        int count = 0;
        for (int32_t k = 1; k <= c.Count(); ++k) {
            const std::string vem = c.moSynoniemList.SynVEMCode(k);
            if (!node->parent())
                ++count;
            else if (sector)
                count += std::stoi(vem.substr(2, 2)) / 5 * 5 == std::stoi(code);
            else
                count += vem.compare(2, code.size(), code) == 0;
        }
        return count;
    }

    TempProgramFolder folder;
    RecordingPlatform platform;
    MDIVEM main;
    frmZoeken* zoeken = nullptr;
    std::optional<FillProbe> probe;
};

enum class Rows { All, OfNode, Same };
enum class Panel { OfNode, OfRecord, Empty, Same };
enum class Status { Count, Position, Same };

struct Step {
    const char* keys;
    const char* focus; // object name of the widget with the focus afterwards
    const char* node;  // text of the tree's current node afterwards
    int fills;         // node fills the keys ran (Enter in the filter box fills without the hourglass)
    Rows rows;
    Panel panel;
    Status status;
    int selected = 1; // selected rows afterwards; -1 for all
};

// One whole search by keyboard: Enter in the filter box, a walk through the tree (moves
// fill the list for the node arrived at; expanding and collapsing fill nothing; several
// moves in one go fill once, for the last node), then a walk through the list.
const Step kWalk[] = {
    {"Return", "tvTreeView", "Sectoren", 0, Rows::All, Panel::Same, Status::Count},
    {"Right", "tvTreeView", "Sectoren", 0, Rows::Same, Panel::Same, Status::Same},
    {"Down", "tvTreeView", "05  Algemene opleidingen", 1, Rows::OfNode, Panel::OfNode, Status::Count},
    {"Right, Down", "tvTreeView", "06  Basiseducatie en basisonderwijs", 1, Rows::OfNode, Panel::OfNode,
     Status::Count},
    {"Right, Down", "tvTreeView", "061  Basisonderwijs", 1, Rows::OfNode, Panel::OfNode, Status::Count},
    {"Right, Down", "tvTreeView", "0611  Regulier basisonderwijs", 1, Rows::OfNode, Panel::OfNode,
     Status::Count},
    {"Left", "tvTreeView", "061  Basisonderwijs", 1, Rows::OfNode, Panel::OfNode, Status::Count},
    {"Left, Left", "tvTreeView", "06  Basiseducatie en basisonderwijs", 1, Rows::OfNode, Panel::OfNode,
     Status::Count},
    {"Home", "tvTreeView", "Sectoren", 1, Rows::All, Panel::Same, Status::Count},
    {"Down, 1", "tvTreeView", "10  Onderwijs", 1, Rows::OfNode, Panel::OfNode, Status::Count},
    {"End", "tvTreeView", "45  Gezondheidszorg en welzijn", 1, Rows::OfNode, Panel::OfNode, Status::Count},
    {"Space", "tvTreeView", "45  Gezondheidszorg en welzijn", 1, Rows::OfNode, Panel::OfNode, Status::Count},
    {"Up, Return", "tvTreeView", "40  Landbouw, natuur en voeding", 1, Rows::OfNode, Panel::OfNode,
     Status::Count},
    {"Tab", "lvListView", "40  Landbouw, natuur en voeding", 0, Rows::Same, Panel::Same, Status::Same},
    {"Down", "lvListView", nullptr, 0, Rows::Same, Panel::OfRecord, Status::Position},
    {"Down, Down", "lvListView", nullptr, 0, Rows::Same, Panel::OfRecord, Status::Position},
    {"Shift+Down", "lvListView", nullptr, 0, Rows::Same, Panel::Empty, Status::Position, 2},
    {"End", "lvListView", nullptr, 0, Rows::Same, Panel::OfRecord, Status::Position},
    {"Ctrl+A", "lvListView", nullptr, 0, Rows::Same, Panel::Same, Status::Same, -1},
    {"Home", "lvListView", nullptr, 0, Rows::Same, Panel::OfRecord, Status::Position},
    {"Shift+Tab", "tvTreeView", "40  Landbouw, natuur en voeding", 0, Rows::Same, Panel::Same, Status::Count},
};

TEST_F(KeyboardTest, AWholeSearchWalksTreeAndListWithTheKeyboard) {
    folder.CopyFrom(VEM_SAMPLE_DIR);
    Open();
    zoeken->txtFilter->setFocus();
    QTreeWidget* boom = zoeken->tvTreeView;
    const QItemSelectionModel* selectie = zoeken->lvListView->selectionModel();

    int rows = 0;
    std::vector<QString> panel(6);
    QString status;
    for (const Step& step : kWalk) {
        SCOPED_TRACE(step.keys);
        const int fills = probe->fills;
        Keys(step.keys);
        EXPECT_EQ(FocusName(), step.focus);
        QTreeWidgetItem* node = boom->currentItem();
        ASSERT_NE(node, nullptr);
        if (step.node) {
            EXPECT_EQ(node->text(0), step.node);
        }
        EXPECT_EQ(probe->fills - fills, step.fills);

        const int expectedRows = step.rows == Rows::Same ? rows : EducationsBelow(node);
        EXPECT_EQ(Rows(), expectedRows);
        rows = Rows();

        const int current = zoeken->lvListView->currentIndex().row();
        const auto* model = static_cast<const EducationsModel*>(zoeken->lvListView->model());
        std::vector<QString> expectedPanel = panel;
        if (step.panel == Panel::OfNode) {
            std::vector<QString> path;
            for (QTreeWidgetItem* up = node; up->parent(); up = up->parent())
                path.insert(path.begin(), up->text(0));
            for (size_t i = 2; i < 6; ++i)
                expectedPanel[i] = i - 2 < path.size() ? path[i - 2] : QString();
        } else if (step.panel == Panel::OfRecord) {
            const Classification& c = zoeken->LoadedClassification();
            const Decode::PanelTexts texts = Decode::PanelTextsOf(
                c.moSynoniemList.SynVEMCode(model->Education(current) + 1), c.moCodering);
            for (size_t i = 0; i < 6; ++i)
                expectedPanel[i] = ToQt(texts[i]);
        } else if (step.panel == Panel::Empty) {
            expectedPanel.assign(6, QString());
        }
        for (size_t i = step.panel == Panel::OfRecord || step.panel == Panel::Empty ? 0 : 2; i < 6; ++i)
            EXPECT_EQ(Panel(i), expectedPanel[i]) << "panel field " << i;
        for (size_t i = 0; i < 6; ++i)
            panel[i] = Panel(i);

        if (step.status == Status::Count)
            EXPECT_EQ(zoeken->StatusText(), QString("%1 records  ").arg(rows));
        else if (step.status == Status::Position)
            EXPECT_EQ(zoeken->StatusText(), QString("Record %1 van %2  ").arg(current + 1).arg(rows));
        else
            EXPECT_EQ(zoeken->StatusText(), status);
        status = zoeken->StatusText();

        EXPECT_EQ(static_cast<int>(selectie->selectedRows().size()),
                  step.selected < 0 ? rows : step.selected);
    }
    EXPECT_EQ(probe->mostAtOnce, 1);
}

// The program starts with the focus in the filter box, and the resizes of the frame
// (restoring, maximising) leave it there until the user moves it.
TEST_F(KeyboardTest, TheSearchWindowOpensWithTheFocusInTheFilterBox) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheSample());
    EXPECT_EQ(FocusName(), "txtFilter");
    main.showNormal();
    main.resize(1000, 700);
    QCoreApplication::processEvents();
    main.showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(FocusName(), "txtFilter");
}

// A whole search without the mouse: a level chosen in the level list, a filter typed and
// Enter, a node reached in the tree, a record in the list, a sort from the menu by its
// access keys and the selected records saved with the save command's shortcut.
TEST_F(KeyboardTest, AWholeSearchNeedsNoMouse) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheSample());
    ASSERT_EQ(FocusName(), "txtFilter");

    Keys("Shift+Tab, Down, Down, Down");
    Keys("Tab");
    EXPECT_EQ(FocusName(), "txtFilter");
    EXPECT_FALSE(zoeken->StatusText2().isEmpty());
    QTest::keyClicks(zoeken->txtFilter, "bouw");
    Keys("Return");
    EXPECT_EQ(FocusName(), "tvTreeView");
    EXPECT_EQ(zoeken->StatusText2(), "");
    EXPECT_EQ(Panel(0), "3 Middelbaar beroepsonderwijs");
    const QAbstractItemModel* model = zoeken->lvListView->model();
    ASSERT_GT(Rows(), 1);
    for (int row = 0; row < Rows(); ++row) {
        const QString code = model->index(row, EducationsModel::VEMCode).data().toString();
        EXPECT_TRUE(code.startsWith('3')) << row;
        EXPECT_TRUE(model->index(row, EducationsModel::Naam)
                        .data()
                        .toString()
                        .contains("bouw", Qt::CaseInsensitive) ||
                    model->index(row, EducationsModel::Hoofdnaam)
                        .data()
                        .toString()
                        .contains("bouw", Qt::CaseInsensitive))
            << row;
    }

    Keys("Right, 3, 5"); // typed quickly, 3 and 5 find the sector whose text starts with them
    QTreeWidgetItem* node = zoeken->tvTreeView->currentItem();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(0), "35  Techniek, industrie en bouw");
    EXPECT_EQ(Panel(2), node->text(0));
    ASSERT_GT(Rows(), 1);
    EXPECT_EQ(zoeken->StatusText(), QString("%1 records  ").arg(Rows()));

    Keys("Tab, Down");
    EXPECT_EQ(FocusName(), "lvListView");
    EXPECT_EQ(zoeken->StatusText(), QString("Record 2 van %1  ").arg(Rows()));
    EXPECT_FALSE(Panel(5).isEmpty());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "mnuSorteren");
    QTest::keyClick(menu, Qt::Key_V);
    QCoreApplication::processEvents();
    // The offscreen platform keeps the closed menu as its active window; a desktop gives the
    // frame, and with it the list, the focus back.
    QApplication::setActiveWindow(&main);
    zoeken->lvListView->setFocus();
    EXPECT_EQ(zoeken->mlColumnSorted(), 6);
    for (int row = 1; row < Rows(); ++row)
        EXPECT_LE(model->index(row - 1, EducationsModel::EducationSequence).data().toString(),
                  model->index(row, EducationsModel::EducationSequence).data().toString())
            << row;

    Keys("Home, Shift+Down");
    const QString first = model->index(0, EducationsModel::VEMCode).data().toString() + ';' +
                          model->index(0, EducationsModel::Opleidingsnummer).data().toString();
    platform.saveAnswers.push_back(ToQt(folder.Path() + "/keuze.csv"));
    Keys("Ctrl+G");
    ASSERT_EQ(platform.saveRequests.size(), 1u);
    QFile saved(ToQt(folder.Path() + "/keuze.csv"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().trimmed().split('\n');
    EXPECT_EQ(lines.size(), 3); // the header line and the two selected records
    EXPECT_TRUE(lines.size() > 1 && lines[1].startsWith(first.toLatin1())) << lines.value(1).toStdString();
}

// Tab goes through the controls in reading order and round again; Shift+Tab goes back.
TEST_F(KeyboardTest, TabFollowsTheReadingOrderOfTheControls) {
    folder.CopyFrom(VEM_SAMPLE_DIR);
    Open();
    const QStringList order = {"lstNiveau",
                               "txtFilter",
                               "tvTreeView",
                               "lvListView",
                               "txtHuidigeSelectie_0",
                               "txtHuidigeSelectie_1",
                               "txtHuidigeSelectie_2",
                               "txtHuidigeSelectie_3",
                               "txtHuidigeSelectie_4",
                               "txtHuidigeSelectie_5",
                               "lstNiveau"};
    for (const bool filled : {false, true}) {
        SCOPED_TRACE(filled ? "after a fill" : "before the first fill");
        if (filled) {
            zoeken->txtFilter->setFocus();
            Keys("Return");
        }
        zoeken->lstNiveau->setFocus();
        QStringList forward = {FocusName()};
        for (qsizetype i = 1; i < order.size(); ++i) {
            Keys("Tab");
            forward << FocusName();
        }
        EXPECT_EQ(forward, order);
        QStringList back = {FocusName()};
        for (qsizetype i = 1; i < order.size(); ++i) {
            Keys("Shift+Tab");
            back.prepend(FocusName());
        }
        EXPECT_EQ(back, order);
    }
}

// Ctrl+F from anywhere in the window puts the focus in the filter box with its text
// selected, so that typing replaces it.
TEST_F(KeyboardTest, CtrlFSelectsTheFilterText) {
    folder.CopyFrom(VEM_SAMPLE_DIR);
    Open();
    QTest::keyClicks(zoeken->txtFilter, "bouw kunde");
    for (QWidget* from : std::initializer_list<QWidget*>{zoeken->lvListView, zoeken->tvTreeView,
                                                         zoeken->lstNiveau, zoeken->txtHuidigeSelectie[3]}) {
        SCOPED_TRACE(from->objectName().toStdString());
        from->setFocus();
        Keys("Ctrl+F");
        EXPECT_EQ(FocusName(), "txtFilter");
        EXPECT_EQ(zoeken->txtFilter->selectedText(), "bouw kunde");
    }
    Keys("w, i, s");
    EXPECT_EQ(zoeken->txtFilter->text(), "wis");
}

// The item views draw nothing of their own to show the focus: the window's focus frame
// goes around the one that has it, and away when a text box has it.
TEST_F(KeyboardTest, TheFocusFrameFollowsTheFocusToTheItemViews) {
    folder.CopyFrom(VEM_SAMPLE_DIR);
    Open();
    auto* frame = zoeken->findChild<QFocusFrame*>("focusFrame");
    ASSERT_NE(frame, nullptr);
    for (QWidget* view :
         std::initializer_list<QWidget*>{zoeken->lstNiveau, zoeken->tvTreeView, zoeken->lvListView}) {
        view->setFocus();
        EXPECT_EQ(frame->widget(), view) << view->objectName().toStdString();
        EXPECT_TRUE(frame->isVisible());
        EXPECT_TRUE(frame->geometry().contains(view->geometry())) << view->objectName().toStdString();
    }
    zoeken->txtFilter->setFocus();
    EXPECT_EQ(frame->widget(), nullptr);
    EXPECT_FALSE(frame->isVisible());
}

// A level selection made with the keyboard waits for Enter in the filter box, and status
// panel 2 says so meanwhile.
TEST_F(KeyboardTest, AKeyboardLevelSelectionWaitsForEnterAndSaysSo) {
    folder.CopyFrom(VEM_SAMPLE_DIR);
    Open();
    zoeken->txtFilter->setFocus();
    Keys("Return");
    const int alle = Rows();
    zoeken->lstNiveau->setFocus();

    struct LevelStep {
        const char* keys;
        bool waits;
        int currentEntry;
    } const steps[] = {
        {"Down, Down, Down", true, 3},
        {"Up, Up, Up", false, 0}, // back to the applied selection
        {"End", true, zoeken->lstNiveau->count() - 1},
    };
    for (const LevelStep& step : steps) {
        SCOPED_TRACE(step.keys);
        Keys(step.keys);
        EXPECT_EQ(zoeken->lstNiveau->currentRow(), step.currentEntry);
        EXPECT_EQ(!zoeken->StatusText2().isEmpty(), step.waits) << zoeken->StatusText2().toStdString();
        EXPECT_EQ(Rows(), alle);
    }
    Keys("Home, Down, Down, Down");
    zoeken->txtFilter->setFocus();
    Keys("Return");
    EXPECT_EQ(zoeken->StatusText2(), "");
    EXPECT_EQ(Panel(0), "3 Middelbaar beroepsonderwijs");
    EXPECT_LT(Rows(), alle);
    for (int row = 0; row < Rows(); row += 50)
        EXPECT_TRUE(zoeken->lvListView->model()->index(row, 0).data().toString().startsWith('3')) << row;
}

// Five copies of the sample's educations under new education numbers.
void WriteLargeClassification(const TempProgramFolder& folder) {
    QFile sample(folder.Full("Programma/opleidingen.txt"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = sample.readAll().split('\n');
    QByteArray large = lines[0] + '\n';
    for (int copy = 0; copy < 5; ++copy)
        for (qsizetype i = 1; i < lines.size(); ++i)
            if (lines[i].size() > 16) {
                QByteArray line = lines[i];
                line[7] = static_cast<char>('4' + copy);
                large += line + '\n';
            }
    folder.Write("Programma/opleidingen.txt", large.toStdString());
}

// Fifty presses of Down through the expanded tree, with the event loop running now and
// then in between as it would while keys arrive: a fill never starts inside another, the
// presses that came together fill once, and the list ends with the last node's educations.
TEST_F(KeyboardTest, ABurstOfArrowPressesFillsOnceAtATimeAndEndsWithTheLastNode) {
    folder.CopyFrom(VEM_SAMPLE_DIR);
    WriteLargeClassification(folder);
    Open();
    ASSERT_GT(zoeken->LoadedClassification().Count(), 60000);
    zoeken->txtFilter->setFocus();
    Keys("Return");
    zoeken->tvTreeView->expandAll();
    const int before = probe->fills;
    for (int press = 1; press <= 50; ++press) {
        QTest::keyClick(zoeken->tvTreeView, Qt::Key_Down);
        if (press % 10 == 3)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(probe->fills - before, 6);
    EXPECT_EQ(probe->mostAtOnce, 1);
    QTreeWidgetItem* last = zoeken->tvTreeView->currentItem();
    ASSERT_NE(last, nullptr);
    EXPECT_NE(last, zoeken->tvTreeView->topLevelItem(0));
    EXPECT_EQ(Rows(), EducationsBelow(last));
    EXPECT_EQ(zoeken->StatusText(), QString("%1 records  ").arg(Rows()));
    EXPECT_FALSE(zoeken->FillPlanner().HasPending());
}

QString AccessibleText(QObject* object, QAccessible::Text what) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(what) : QString();
}

// Every control a screen reader reaches is named by its caption or the label beside it
// (the settings file's texts where the window has them), and the ones whose use is not
// plain from the name say what they are for.
TEST_F(KeyboardTest, EveryControlHasTheAccessibleNameOfItsCaptionOrLabel) {
    folder.CopyFrom(VEM_SAMPLE_DIR);
    Open();
    const CReadIniFile ini;
    const std::pair<QWidget*, std::string> names[] = {
        {zoeken->lstNiveau, "Selectie (sub-)niveau"},
        {zoeken->txtFilter, "Selecteren op tekststring en/of VEM-code en/of opleidingsnummer"},
        {zoeken->tvTreeView, ini.ZSLblTitleTreeview()},
        {zoeken->lvListView, ini.ZSLblTitleListview()},
        {zoeken->txtHuidigeSelectie[0], "Niveau"},
        {zoeken->txtHuidigeSelectie[1], "Subniveau"},
        {zoeken->txtHuidigeSelectie[2], "Sector"},
        {zoeken->txtHuidigeSelectie[3], "Subsector"},
        {zoeken->txtHuidigeSelectie[4], "Rubrieksgroep"},
        {zoeken->txtHuidigeSelectie[5], "Rubriek"},
        {zoeken->fraHuidigeSelectie, ini.HSelFrameTekst()},
        {zoeken->lblTitle[0], ini.ZSLblTitleTreeview()},
        {zoeken, ini.ZSCaption()},
    };
    for (const auto& [widget, name] : names) {
        ASSERT_NE(QAccessible::queryAccessibleInterface(widget), nullptr);
        EXPECT_EQ(FromQt(AccessibleText(widget, QAccessible::Name)), name)
            << widget->objectName().toStdString();
    }
    for (QWidget* widget :
         std::initializer_list<QWidget*>{zoeken->lstNiveau, zoeken->txtFilter, zoeken->tvTreeView,
                                         zoeken->lvListView, zoeken->txtHuidigeSelectie[2]})
        EXPECT_FALSE(AccessibleText(widget, QAccessible::Description).isEmpty())
            << widget->objectName().toStdString();
    for (QWidget* widget : zoeken->findChildren<QWidget*>()) {
        if (widget->focusPolicy() != Qt::NoFocus && widget->isVisibleTo(zoeken)) {
            EXPECT_FALSE(AccessibleText(widget, QAccessible::Name).isEmpty())
                << widget->objectName().toStdString();
        }
    }
}

// The rows of the list and the nodes of the tree are read by their texts, column by column.
TEST_F(KeyboardTest, ListRowsAndTreeNodesExposeTheirTexts) {
    folder.CopyFrom(VEM_SAMPLE_DIR);
    Open();
    zoeken->txtFilter->setFocus();
    Keys("Return, Right, Down");
    QAccessibleTableInterface* list =
        QAccessible::queryAccessibleInterface(zoeken->lvListView)->tableInterface();
    ASSERT_NE(list, nullptr);
    const QAbstractItemModel* model = zoeken->lvListView->model();
    EXPECT_EQ(list->rowCount(), model->rowCount());
    for (int row : {0, 1, model->rowCount() - 1})
        for (int column = 0; column <= EducationsModel::Hoofdnaam; ++column) {
            QAccessibleInterface* cell = list->cellAt(row, column);
            ASSERT_NE(cell, nullptr) << row << "," << column;
            EXPECT_EQ(cell->text(QAccessible::Name), model->index(row, column).data().toString()) << row;
        }
    EXPECT_EQ(list->columnDescription(EducationsModel::Naam),
              model->headerData(EducationsModel::Naam, Qt::Horizontal));

    QAccessibleTableInterface* tree =
        QAccessible::queryAccessibleInterface(zoeken->tvTreeView)->tableInterface();
    ASSERT_NE(tree, nullptr);
    QTreeWidget* boom = zoeken->tvTreeView;
    const QStringList shown = {boom->topLevelItem(0)->text(0), boom->topLevelItem(0)->child(0)->text(0),
                               boom->topLevelItem(0)->child(1)->text(0)};
    for (int row = 0; row < shown.size(); ++row)
        EXPECT_EQ(tree->cellAt(row, 0)->text(QAccessible::Name), shown[row]);
}

// The status bar is read as the status: the count after a fill, the position after a move
// in the list, and the waiting level selection beside it.
TEST_F(KeyboardTest, TheStatusBarIsReadAsTheStatus) {
    folder.CopyFrom(VEM_SAMPLE_DIR);
    Open();
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(zoeken->sbStatusBar);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->role(), QAccessible::StatusBar);
    zoeken->txtFilter->setFocus();
    Keys("Return");
    EXPECT_EQ(status->text(QAccessible::Name), QString("%1 records").arg(Rows()));
    Keys("Tab, Down");
    EXPECT_EQ(status->text(QAccessible::Name), QString("Record 2 van %1").arg(Rows()));
    zoeken->lstNiveau->setFocus();
    Keys("Down");
    EXPECT_EQ(status->text(QAccessible::Name),
              QString("%1 records; %2").arg(Rows()).arg(zoeken->StatusText2()));
}

} // namespace
