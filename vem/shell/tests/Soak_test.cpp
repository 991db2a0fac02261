// A random-input soak of the windows: the program started on a copy of the sample program
// folder gets a seeded series of user events (level clicks and keys, node clicks, filter
// texts with pattern characters, list clicks and keys, column clicks, menu commands, the
// opening screen and the about box, resizes and divider drags), and after every event the
// search window's invariants are checked. VEM_SOAK_EVENTS, VEM_SOAK_SEED and
// VEM_SOAK_SECONDS set the length, the seed and the time bound (scripts/soak.sh).

#include "SoakInvariants.h"

#include "io/common/UserStore.h"
#include "models/EducationsModel.h"
#include "opening/frmAbout.h"
#include "opening/frmOpeningsScherm.h"
#include "rules/settings/Options.h"
#include "search/frmZoeken.h"
#include "shell/MDIVEM.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"
#include "ui/Globals.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>

namespace {

// Unset and empty variables both give the fallback. Other text goes through strtoull, which stops
// at the first character that is no digit: "500x" gives 500, and "abc" gives 0, not the fallback.
uint64_t FromEnvironment(const char* name, uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

class Soak {
public:
    explicit Soak(uint64_t seed)
        : mRandom(seed) {
        gbAfsluiten = gbOpeningsschermTonen = gbZoekvensterViaMenu = false;
        QSettings(UserStore::FilePath(), QSettings::IniFormat).clear();
        mFolder.CopyFrom(VEM_SAMPLE_DIR);
    }

    // Starts the program; an empty text when it runs with its search window.
    std::string Start() {
        // The search window is asked for only once the start has succeeded.
        if (!mMain.Start() || !mMain.SearchWindow())
            return "the program did not start with its search window";
        // Lets events posted during the start be handled first, since the invariants are gathered
        // from the window's level list and loaded data.
        QApplication::processEvents();
        // The allowed texts are gathered once, from this first window, and stay in use when the
        // search window is closed and opened again later.
        mInvariants.emplace(*mMain.SearchWindow());
        return {};
    }

    // Runs one random event and checks the invariants; an empty text when they hold.
    std::string Step() {
        // Fetched anew in every step, because an earlier event may have closed the window.
        frmZoeken* zoeken = mMain.SearchWindow();
        if (!zoeken) {
            // Bringing the window back takes up a whole step: no random event is drawn and the
            // invariants are first checked in the next one.
            Log("search window again");
            mMain.Menus().mnuNaarZoekenScherm->trigger();
            QApplication::processEvents();
            return mMain.SearchWindow() ? std::string() : "the menu did not bring the search window back";
        }
        // The message list keeps growing over the run, so its size is noted here: with 2 messages
        // before the event and 3 after it, the check reads only the third.
        const SoakInvariants::Before voor = mInvariants->BeforeEvent(*zoeken, mPlatform.messages.size());
        const Kind soort = RandomEvent(*zoeken);
        // Fills and repaints that the event posted have to be handled before the check, which
        // reports a fill still waiting as a fault.
        QApplication::processEvents();
        // The pointer from before the event may no longer hold. A window that has gone is no
        // fault; the next step opens it again.
        zoeken = mMain.SearchWindow();
        if (!zoeken)
            return {};
        return mInvariants->Check(*zoeken, mMain, voor, soort, mPlatform.messages);
    }

    // Gives the remembered events, oldest first, for the failure text. An event that found nothing
    // to act on, such as a click in an empty list, has left no entry, so entries and steps need
    // not match one to one.
    std::string History() const {
        std::ostringstream out;
        for (const std::string& event : mHistory)
            out << "\n  " << event;
        return out.str();
    }

private:
    // Gives 0 to count - 1, as the distribution includes both its bounds: Random(6) gives 0 to 5.
    // A count of 0 or less gives 0 without drawing. Every choice in the soak comes from this one
    // generator, so adding, dropping or reordering a call changes what an existing seed replays.
    // The standard leaves the distribution's algorithm open, so another standard library may also
    // give another series.
    int Random(int count) {
        return count <= 0 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(mRandom);
    }
    // Random(100) gives 0 to 99, so Chance(80) holds for 0 to 79, which is 80 in 100.
    bool Chance(int percent) { return Random(100) < percent; }
    void Log(std::string event) {
        mHistory.push_back(std::move(event));
        // Keeps the last 25 entries: adding the 26th drops the oldest, so a long soak does not
        // pile up text.
        if (mHistory.size() > 25)
            mHistory.pop_front();
    }

    // Of six equally likely numbers two give Ctrl, one gives Shift and three give no modifier.
    Qt::KeyboardModifiers RandomModifiers() {
        switch (Random(6)) {
        case 0:
        case 1:
            return Qt::ControlModifier;
        case 2:
            return Qt::ShiftModifier;
        default:
            return Qt::NoModifier;
        }
    }

    // The number of case labels sets how often an event comes: four of the 25 numbers are level
    // clicks, so 16 in 100. The default stands for 24 alone; a new case needs a higher count here,
    // or it takes that number away from typing. The kind returned tells the check how strict to be
    // about the status and the menus.
    Kind RandomEvent(frmZoeken& zoeken) {
        switch (Random(25)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return LevelClick(zoeken);
        case 4:
            return LevelKeys(zoeken);
        case 5:
        case 6:
        case 7:
            return NodeClick(zoeken);
        case 8:
            return ExpandOrCollapse(zoeken);
        case 9:
        case 10:
            return FilterEnter(zoeken);
        case 11:
        case 12:
            return ListClick(zoeken);
        case 13:
            return ListKeys(zoeken);
        case 14:
            return ColumnClick(zoeken);
        case 15:
            return MenuCommand();
        case 16:
            return OtherWindow();
        case 17:
            return Resize(zoeken);
        case 18:
        case 19:
            return TreeKeys(zoeken);
        case 20:
            return ListMoves(zoeken);
        case 21:
            return FocusKeys(zoeken);
        case 22:
            return DividerDrag(zoeken);
        case 23:
            return OptionToggle();
        default:
            return TypeAndPause(zoeken);
        }
    }

    // An option of the Extra menu turned on or off.
    Kind OptionToggle() {
        // The option's enum value serves as the index into the menu's actions, so the two have to
        // keep the same order.
        const Option optie = kOpties[static_cast<size_t>(Random(static_cast<int>(kAantalOpties)))];
        QAction* action = mMain.Menus().mnuOpties[static_cast<size_t>(optie)];
        // Read before the trigger, so the log names the state the option goes to: a checked action
        // is logged as "off".
        Log(std::string("option ") + OptionName(optie) + (action->isChecked() ? " off" : " on"));
        action->trigger();
        return Kind::Other;
    }

    // Typing without Enter, then a pause: with search while typing on the list is filled.
    Kind TypeAndPause(frmZoeken& zoeken) {
        std::string filter = RandomFilter();
        filter.erase(std::remove_if(filter.begin(), filter.end(), [](char c) { return c <= 0; }),
                     filter.end());
        if (filter.empty())
            filter = "a";
        Log("typed \"" + filter + "\" and a pause");
        zoeken.txtFilter->setFocus();
        zoeken.txtFilter->clear();
        QTest::keyClicks(zoeken.txtFilter, QString::fromUtf8(filter.c_str()));
        const bool typen = mMain.CurrentOptions().IsOn(Option::SearchWhileTyping);
        if (!typen)
            return Kind::Other;
        // A search still running after the wait is no failure: the invariants hold at any moment.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                return !zoeken.TypingSearcher().IsPauseRunning() &&
                       !zoeken.TypingSearcher().IsSearchRunning() && !zoeken.FillPlanner().HasPending();
            },
            5000));
        return Kind::Filling;
    }

    // Needs at least one entry in the level list, as the item drawn is used without a test. The
    // result is a filling even when the program refuses the selection: the check recognises the
    // refusal by its message and then no longer expects a new count.
    Kind LevelClick(frmZoeken& zoeken) {
        QListWidget* lijst = zoeken.lstNiveau;
        const int entry = Random(lijst->count());
        const Qt::KeyboardModifiers modifiers = RandomModifiers();
        Log("level click " + std::to_string(entry) + " modifiers " + std::to_string(modifiers.toInt()));
        // The item's rectangle is in viewport coordinates, so an entry scrolled out of sight would
        // give a point outside the viewport.
        lijst->scrollToItem(lijst->item(entry));
        const QPoint punt = lijst->visualItemRect(lijst->item(entry)).center();
        // One in five clicks sends the release without a press before it. It still counts as a
        // filling, so the fill has to hang on the release.
        if (Chance(80))
            QTest::mouseClick(lijst->viewport(), Qt::LeftButton, modifiers, punt);
        else
            QTest::mouseRelease(lijst->viewport(), Qt::LeftButton, modifiers, punt);
        return Kind::Filling;
    }

    // Keys move the current entry and change the selection without a fill.
    Kind LevelKeys(frmZoeken& zoeken) {
        static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Space, Qt::Key_Home, Qt::Key_End};
        // The 5 has to match the number of keys in the table above.
        const Qt::Key key = keys[Random(5)];
        const Qt::KeyboardModifiers modifiers = RandomModifiers();
        Log("level key " + std::to_string(key) + " modifiers " + std::to_string(modifiers.toInt()));
        zoeken.lstNiveau->setFocus();
        QTest::keyClick(zoeken.lstNiveau, key, modifiers);
        return Kind::Other;
    }

    // Gathers the nodes of the whole tree, those under collapsed parents too, with a stack instead
    // of recursion. The last one pushed comes out first: a top node A with children B and C gives
    // A, C, B. The same tree gives the same order, which a repeated seed relies on to hit the same
    // node.
    std::vector<QTreeWidgetItem*> Nodes(const frmZoeken& zoeken) {
        std::vector<QTreeWidgetItem*> nodes;
        std::vector<QTreeWidgetItem*> open;
        for (int i = 0; i < zoeken.tvTreeView->topLevelItemCount(); ++i)
            open.push_back(zoeken.tvTreeView->topLevelItem(i));
        while (!open.empty()) {
            QTreeWidgetItem* node = open.back();
            open.pop_back();
            nodes.push_back(node);
            for (int i = 0; i < node->childCount(); ++i)
                open.push_back(node->child(i));
        }
        return nodes;
    }

    Kind NodeClick(frmZoeken& zoeken) {
        const std::vector<QTreeWidgetItem*> nodes = Nodes(zoeken);
        // With an empty tree a level click takes this event's place, and its kind is passed on.
        if (nodes.empty())
            return LevelClick(zoeken);
        QTreeWidgetItem* node = nodes[static_cast<size_t>(Random(static_cast<int>(nodes.size())))];
        Log("node click " + node->text(0).toStdString());
        // A node under a collapsed parent has no visible rectangle to click on, so all its
        // ancestors are opened first.
        for (QTreeWidgetItem* up = node->parent(); up; up = up->parent())
            up->setExpanded(true);
        zoeken.tvTreeView->scrollToItem(node);
        QTest::mouseClick(zoeken.tvTreeView->viewport(), Qt::LeftButton, {},
                          zoeken.tvTreeView->visualItemRect(node).center());
        return Kind::Filling;
    }

    Kind ExpandOrCollapse(frmZoeken& zoeken) {
        const std::vector<QTreeWidgetItem*> nodes = Nodes(zoeken);
        if (nodes.empty())
            return Kind::Other;
        QTreeWidgetItem* node = nodes[static_cast<size_t>(Random(static_cast<int>(nodes.size())))];
        Log("expand/collapse " + node->text(0).toStdString());
        // Done by a call and not by the mouse, so the node may lie out of sight or under a
        // collapsed parent.
        node->setExpanded(!node->isExpanded());
        return Kind::Other;
    }

    // Words of the sample's names, pattern characters and stray brackets.
    std::string RandomFilter() {
        // Pieces can join up into new patterns: "[kun" directly followed by "a]" makes the closed
        // set "[kuna]", while a space between them becomes part of the set.
        static const char* const pieces[] = {"bouw",  "KUNDE", "tech",   "onderwijs", "*",     "?",  "#",
                                             "[",     "]",     "[a-e]",  "[!a-m]",    "[z-a]", "[]", "[!]",
                                             "[kun",  "a]",    "#1",     "01",        "3",     "  ", " ",
                                             "zorg*", "?e?",   "[0-9]#", "ë",         "-"};
        std::string filter;
        // Counting down to 0 inclusive gives one to four pieces, so the result is not empty.
        for (int n = Random(4); n >= 0; --n)
            filter +=
                std::string(pieces[Random(static_cast<int>(std::size(pieces)))]) + (Chance(50) ? " " : "");
        return filter;
    }

    Kind FilterEnter(frmZoeken& zoeken) {
        // An empty filter gets its own chance of 15 in 100, since RandomFilter does not produce
        // one.
        const std::string filter = Chance(15) ? std::string() : RandomFilter();
        Log("filter \"" + filter + "\" Enter");
        zoeken.txtFilter->setFocus();
        // An empty filter counts as ASCII too. One holding "ë" fails this test where char is
        // signed and goes through setText below.
        const bool ascii = std::all_of(filter.begin(), filter.end(), [](char c) { return c > 0; });
        if (ascii && Chance(50)) { // typed (QTest types ASCII only)
            zoeken.txtFilter->clear();
            QTest::keyClicks(zoeken.txtFilter, QString::fromUtf8(filter.c_str()));
        } else {
            // Replaces the text in one go; unlike typed keys, setText does not emit textEdited.
            zoeken.txtFilter->setText(QString::fromUtf8(filter.c_str()));
        }
        QTest::keyClick(zoeken.txtFilter, Qt::Key_Return);
        return Kind::Filling;
    }

    Kind ListClick(frmZoeken& zoeken) {
        QAbstractItemModel* model = zoeken.lvListView->model();
        // Random would give 0 for an empty list, and there is no row 0 to click on.
        if (model->rowCount() == 0)
            return Kind::Other;
        const int row = Random(model->rowCount());
        const Qt::KeyboardModifiers modifiers = RandomModifiers();
        Log("list click " + std::to_string(row) + " modifiers " + std::to_string(modifiers.toInt()));
        const QModelIndex index = model->index(row, 0);
        zoeken.lvListView->scrollTo(index);
        QTest::mouseClick(zoeken.lvListView->viewport(), Qt::LeftButton, modifiers,
                          zoeken.lvListView->visualRect(index).center());
        // After a list click an unchanged status is not enough. With 12 educations listed it has
        // to be their count or a position such as "Record 3 van 12  ", where 3 lies within 1 to 12
        // and 12 equals the number listed.
        return Kind::ListClick;
    }

    Kind ListKeys(frmZoeken& zoeken) {
        QTreeView* lijst = zoeken.lvListView;
        lijst->setFocus();
        if (Chance(50)) {
            Log("list Ctrl+A");
            // The Ctrl key is pressed and released by itself around the A, so the list gets its
            // key events too; the Ctrl+C below sends only the C with the modifier set.
            QTest::keyPress(lijst, Qt::Key_Control, Qt::ControlModifier);
            QTest::keyClick(lijst, Qt::Key_A, Qt::ControlModifier);
            QTest::keyRelease(lijst, Qt::Key_Control);
        } else {
            Log("list Ctrl+C");
            QTest::keyClick(lijst, Qt::Key_C, Qt::ControlModifier);
        }
        return Kind::Other;
    }

    // A run of one to six keys in the tree, as fast as they come: moves fill the list for
    // the last node reached once the run is handled; expanding and collapsing fill nothing.
    Kind TreeKeys(frmZoeken& zoeken) {
        static const Qt::Key keys[] = {Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Left,   Qt::Key_Right,
                                       Qt::Key_Home,   Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown,
                                       Qt::Key_Return, Qt::Key_Space, Qt::Key_1,      Qt::Key_4};
        zoeken.tvTreeView->setFocus();
        std::string log = "tree keys";
        for (int n = 1 + Random(6); n > 0; --n) {
            const Qt::Key key = keys[Random(static_cast<int>(std::size(keys)))];
            log += " " + std::to_string(key);
            QTest::keyClick(zoeken.tvTreeView, key);
        }
        Log(log);
        return Kind::Other;
    }

    // Moves in the list, plain or extending the selection with Shift.
    Kind ListMoves(frmZoeken& zoeken) {
        static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown};
        const Qt::Key key = keys[Random(static_cast<int>(std::size(keys)))];
        const Qt::KeyboardModifiers modifiers = Chance(25) ? Qt::ShiftModifier : Qt::NoModifier;
        Log("list key " + std::to_string(key) + " modifiers " + std::to_string(modifiers.toInt()));
        zoeken.lvListView->setFocus();
        QTest::keyClick(zoeken.lvListView, key, modifiers);
        // In an empty list there is nothing to move to, and the status stays as it was.
        return zoeken.lvListView->model()->rowCount() > 0 ? Kind::ListClick : Kind::Other;
    }

    // Tab, Shift+Tab and Ctrl+F from the control that has the focus.
    Kind FocusKeys(frmZoeken& zoeken) {
        QWidget* focus = QApplication::focusWidget();
        // No widget has the focus while the program is inactive, and another window may hold it;
        // the keys then start from the filter field.
        if (!focus || !zoeken.isAncestorOf(focus))
            focus = zoeken.txtFilter;
        switch (Random(3)) {
        case 0:
            Log("Tab from " + focus->objectName().toStdString());
            QTest::keyClick(focus, Qt::Key_Tab);
            break;
        case 1:
            Log("Shift+Tab from " + focus->objectName().toStdString());
            // QWidget takes Tab with Shift as a move to the previous control, just like Backtab.
            QTest::keyClick(focus, Qt::Key_Tab, Qt::ShiftModifier);
            break;
        default:
            Log("Ctrl+F from " + focus->objectName().toStdString());
            QTest::keyClick(focus, Qt::Key_F, Qt::ControlModifier);
            break;
        }
        return Kind::Other;
    }

    Kind ColumnClick(frmZoeken& zoeken) {
        QHeaderView* header = zoeken.lvListView->header();
        if (header->isHidden())
            return Kind::Other;
        // The + 1 includes the column Hoofdnaam itself, the last one that is clicked.
        const int section = Random(EducationsModel::Hoofdnaam + 1);
        Log("column click " + std::to_string(section));
        // Scrolls sideways if needed, so that the column's header lies within the viewport before
        // its position is asked for.
        zoeken.lvListView->scrollTo(zoeken.lvListView->model()->index(0, section));
        // The middle of the section, away from the edges where a press would start resizing the
        // column: a section at 120 that is 80 wide is clicked at 160.
        const int x = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
        return Kind::Other;
    }

    Kind MenuCommand() {
        switch (Random(3)) {
        case 0:
            Log("menu sort on education and sequence number");
            mMain.Menus().mnuOpleidingVolgnummer->trigger();
            return Kind::Other;
        case 1:
            Log("menu sort on field and level");
            mMain.Menus().mnuRichtingNiveau->trigger();
            return Kind::Other;
        default:
            Log("menu clear the selection");
            // Asked before the trigger, which may itself change it. Triggering a disabled action
            // does nothing, so only an enabled one counts as a clear, after which the check
            // expects the menus to follow the list.
            const bool enabled = mMain.Menus().mnuSelectieWissen->isEnabled();
            mMain.Menus().mnuSelectieWissen->trigger();
            return enabled ? Kind::Clear : Kind::Other;
        }
    }

    // The opening screen and the about box: shown, closed, and the frame active again.
    Kind OtherWindow() {
        switch (Random(4)) {
        case 0:
            Log("menu opening screen");
            mMain.Menus().mnuNaarOpeningsScherm->trigger();
            break;
        case 1:
            Log("menu about box");
            mMain.Menus().mnuInfo->trigger();
            break;
        case 2:
            Log("close the opening screen and the about box");
            // The opening screen is reached only when it is loaded.
            if (mMain.IsOpeningScreenLoaded())
                mMain.Openingsscherm().close();
            // The about box is looked up by type among the top-level windows; the cast gives null
            // for the others, which stay open.
            for (QWidget* window : QApplication::topLevelWidgets())
                if (qobject_cast<frmAbout*>(window))
                    window->close();
            break;
        default:
            Log("activate the frame");
            mMain.activateWindow();
            break;
        }
        QApplication::processEvents();
        // The check now lets the save and sort menus be disabled while educations are listed,
        // until a fill or clear puts them in step. Enabled menus with an empty list remain a
        // fault.
        return Kind::Activation;
    }

    Kind Resize(frmZoeken& zoeken) {
        // Null when the search window's parent is no MDI subwindow; the two search window cases
        // then only log.
        auto* sub = qobject_cast<QMdiSubWindow*>(zoeken.parentWidget());
        // Width 200 to 1599 and height 150 to 1149. Both are drawn even when a window is
        // maximised, so each resize uses up the same draws.
        const int breedte = 200 + Random(1400);
        const int hoogte = 150 + Random(1000);
        switch (Random(4)) {
        case 0:
            Log("frame " + std::to_string(breedte) + " x " + std::to_string(hoogte));
            // Leaves the maximised state first, so that the new size applies to the normal window.
            mMain.showNormal();
            mMain.resize(breedte, hoogte);
            break;
        case 1:
            Log("frame maximised");
            mMain.showMaximized();
            break;
        case 2:
            Log("search window " + std::to_string(breedte) + " x " + std::to_string(hoogte));
            if (sub) {
                sub->showNormal();
                sub->resize(breedte, hoogte);
            }
            break;
        default:
            Log("search window maximised");
            if (sub)
                sub->showMaximized();
            break;
        }
        return Kind::Activation;
    }

    Kind DividerDrag(frmZoeken& zoeken) {
        QWidget* divider = zoeken.imgSplitter;
        const QPoint start = divider->rect().center();
        // The target runs from 100 pixels left of the window to 99 past its right edge, to try the
        // divider's limits. Subtracting its x turns this into the divider's own coordinates: in a
        // window 800 wide a draw of 950 means 850, and with the divider at 300 that is 550.
        const QPoint naar(Random(zoeken.width() + 200) - 100 - divider->x(), start.y());
        Log("divider drag by " + std::to_string(naar.x() - start.x()));
        QTest::mousePress(divider, Qt::LeftButton, {}, start);
        // Moves in thirds of the way: from 2 to 302 the points are 102, 202 and 302.
        for (int step = 1; step <= 3; ++step) {
            const QPointF punt = start + (naar - start) * step / 3;
            // A move is caused by no button, hence NoButton, while the held left button makes it a
            // drag.
            QMouseEvent move(QEvent::MouseMove, punt, divider->mapToGlobal(punt), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            // Handled before the call returns, so the event can live on the stack; a posted one
            // would have to be on the heap.
            QApplication::sendEvent(divider, &move);
        }
        QTest::mouseRelease(divider, Qt::LeftButton, {}, naar);
        return Kind::Other;
    }

    std::mt19937_64 mRandom;
    // Members are destroyed in reverse order, so the main window goes while the program folder and
    // the recording platform still exist. Keep both declared before it.
    TempProgramFolder mFolder;
    RecordingPlatform mPlatform;
    MDIVEM mMain;
    // Empty until Start, as the invariants can only be gathered from a loaded search window.
    std::optional<SoakInvariants> mInvariants;
    std::deque<std::string> mHistory;
};

TEST(Soak, TheWindowsKeepTheirInvariantsUnderRandomInput) {
    const uint64_t seed = FromEnvironment("VEM_SOAK_SEED", 20261220);
    const uint64_t events = FromEnvironment("VEM_SOAK_EVENTS", 3000);
    // Tested between events only, so a slow event can run past the bound.
    const auto bound = std::chrono::seconds(FromEnvironment("VEM_SOAK_SECONDS", 45));
    // Adds the seed to every failure reported from here on, so that the run can be repeated.
    SCOPED_TRACE("seed " + std::to_string(seed) + " (VEM_SOAK_SEED=" + std::to_string(seed) + " to repeat)");

    Soak soak(seed);
    // A failed ASSERT leaves the test, so Step is not reached without invariants.
    ASSERT_EQ(soak.Start(), "");
    // Taken after the start, so loading the program does not use up the time bound.
    const auto start = std::chrono::steady_clock::now();
    uint64_t done = 0;
    // Stops at whichever bound comes first. With the same seed a slower machine may therefore get
    // through fewer events, though in the same series.
    for (; done < events && std::chrono::steady_clock::now() - start < bound; ++done) {
        const std::string fault = soak.Step();
        // Stops at the first fault, as later events would build on a broken state. The event
        // number counts from 1.
        ASSERT_EQ(fault, "") << "event " << done + 1 << " of seed " << seed
                             << "; the last events:" << soak.History();
    }
    std::printf("soak: %llu events, seed %llu\n", static_cast<unsigned long long>(done),
                static_cast<unsigned long long>(seed));
    // A soak that ran no event has checked nothing, so it fails; a bound of 0 events or 0 seconds
    // ends here.
    EXPECT_GT(done, 0u);
}

} // namespace
