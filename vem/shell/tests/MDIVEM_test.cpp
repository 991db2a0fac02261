#include "shell/MDIVEM.h"

#include "io/common/UserStore.h"
#include "opening/frmOpeningsScherm.h"
#include "rules/startup/StartupCheck.h"
#include "search/frmZoeken.h"
#include "shell/tests/FreshStart.h"
#include "testsupport/FifoWatch.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"
#include "ui/Globals.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

// One line of the menu tree, flattened so that a whole menu bar can be compared as a vector. The
// defaulted comparison covers all four fields, so a changed shortcut or nesting fails as surely as
// a changed caption.
struct MenuRow {
    int depth;
    std::string name;
    std::string caption; // "-" for a separator line
    std::string shortcut;
    bool operator==(const MenuRow&) const = default;
};

// GoogleTest prints the rows of a failed comparison with this operator; it has to stay in the
// namespace of MenuRow to be found.
std::ostream& operator<<(std::ostream& out, const MenuRow& row) {
    return out << row.depth << ' ' << row.name << " \"" << row.caption << "\" " << row.shortcut;
}

// Walks depth first: the row of a submenu is added before its items, and the items before the next
// neighbour. mnuOpslaan thus comes at depth 1, its five entries at depth 2, and then mnu2 at depth
// 1 again.
void CollectMenu(const QList<QAction*>& actions, int depth, std::vector<MenuRow>& rows) {
    for (QAction* action : actions) {
        rows.push_back({depth, action->objectName().toStdString(),
                        action->isSeparator() ? "-" : FromQt(action->text()),
                        action->shortcut().toString(QKeySequence::PortableText).toStdString()});
        if (action->menu())
            CollectMenu(action->menu()->actions(), depth + 1, rows);
    }
}

// Every window test starts the program on a copy of the sample program folder, with no
// stored start-up choice and the flags as at a fresh start.
class MainWindow : public testing::Test {
protected:
    void SetUp() override { Reset(); }

    // As at the start of a test (for tests that start the program several times).
    void Reset() {
        // Old messages would spoil the counts of the next start, and an answer left unused would
        // be given to a later question, so both lists are emptied along with the folder and the
        // flags.
        FreshStart(folder);
        platform.messages.clear();
        platform.answers.clear();
    }

    // Required file index's path relative to the program folder, as the settings give it.
    static std::string RequiredPath(int index) {
        // The index is the position in the list that AddRequiredFiles builds from the settings
        // file. The tests also ask for a path after removing that file, which works because the
        // name comes from the settings; VEM.ini itself has to be there.
        CFiles files;
        StartupCheck::AddRequiredFiles(files, CReadIniFile());
        return files.FileNaam(index);
    }
    void RemoveRequired(int index) const { folder.Remove(RequiredPath(index)); }

    // Replaces the line of key in the settings file (nothing: the key is left out).
    void SetSetting(const std::string& key, const std::optional<std::string>& value) const {
        QFile file(folder.Full("VEM.ini"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Latin-1 maps each byte to one character and back, so the bytes of the captions that are
        // not replaced return to the file unchanged.
        QString ini = QString::fromLatin1(file.readAll());
        file.close();
        // The pattern includes the line end, so leaving a key out removes its whole line and no
        // empty one remains.
        const QRegularExpression line("^" + QString::fromStdString(key) + "=[^\r\n]*\r\n",
                                      QRegularExpression::MultilineOption);
        // A key that is not in the sample file fails here; otherwise the replacement would do
        // nothing and the test would run on unchanged settings.
        ASSERT_TRUE(ini.contains(line));
        ini.replace(line, value ? QString::fromStdString(key + "=" + *value + "\r\n") : QString());
        folder.Write("VEM.ini", ini.toLatin1().toStdString());
    }

    // The default "(none)" tells a choice that was never stored from a stored "0".
    static std::string StoredOpstartscherm() {
        return QSettings("VEM", "VEM").value("Settings/Opstartscherm", "(none)").toString().toStdString();
    }
    static void Store(const char* value) {
        QSettings("VEM", "VEM").setValue("Settings/Opstartscherm", value);
    }

    // Deferred deletions are sent by name because processEvents alone does not carry them out
    // outside a running event loop. Without that, a closed window could still exist when the test
    // looks for it.
    static void Settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    TempProgramFolder folder;
    // Takes the place of real message boxes: what the frame shows is added to messages, and
    // questions are answered from answers. As a member of the fixture it exists before the frames
    // of a test and outlives them.
    RecordingPlatform platform;
};

// Start is not called here: the complete menu, with captions and shortcuts, is there as soon as
// the frame is constructed, and every command is still enabled.
TEST_F(MainWindow, MenuTreeWithNamesCaptionsAndShortcuts) {
    MDIVEM frame;
    // Captions are compared as bytes of code page 1252, in which \x85 is the ellipsis. The order
    // of the rows is the order on the screen.
    const std::vector<MenuRow> expected = {
        {0, "mnuBestand", "&Bestand", ""},
        {1, "mnuOpslaan", "Opslaan ...", ""},
        {2, "mnuOpslaanSelectie", "Opslaan &volledige selectie", "Ctrl+V"},
        {2, "mnuToevoegenSelectie", "&Toevoegen volledige selectie aan bestand", "Ctrl+T"},
        {2, "mnu4", "-", ""},
        {2, "mnuOpslaanRecords", "Opslaan &geselecteerde&record(s)", "Ctrl+G"},
        {2, "mnuToevoegenRecords", "Toevoegen geselecteerde &record(s) aan bestand", "Ctrl+R"},
        {1, "mnu2", "-", ""},
        {1, "mnuSluiten", "&Afsluiten", ""},
        {0, "mnuSorteren", "S&orteren naar", ""},
        {1, "mnuOpleidingVolgnummer", "Opleidingsnummer en &volgnummer", ""},
        {1, "mnuRichtingNiveau", "Richting en nivea&u", ""},
        {0, "mnuAfkortingen", "Af&kortingen", ""},
        {0, "mnuExtra", "Ext&ra", ""},
        {1, "mnuSelectieWissen", "Selectiecriteria &wissen", "Ctrl+W"},
        {1, "mnu0", "-", ""},
        {1, "mnuNaarOpeningsScherm", "Openingsscherm tonen", ""},
        {1, "mnuNaarZoekenScherm", "Zoekvenster tonen", ""},
        {1, "mnu5", "-", ""},
        {1, "mnuZoekenTijdensTypen", "Zoeken tijdens &typen", ""},
        {1, "mnuAccentenNegeren", "Accenten &negeren", ""},
        {1, "mnuOvereenkomstenMarkeren", "Overeenkomsten &markeren", ""},
        {1, "mnuVensterOnthouden", "&Venster en zoekopdracht onthouden", ""},
        {1, "mnuOpslaanUTF8", "Opslaan in &UTF-8", ""},
        {1, "mnuZoekenOpGelijkenis", "Zoeken op &gelijkenis", ""},
        {1, "mnuConversiesTonen", "&Conversies tonen", ""},
        {1, "mnu6", "-", ""},
        {1, "mnuCoderen", "Antwoorden co&deren\x85", "Ctrl+K"},
        {1, "mnuVergelijken", "Verge&lijken met een andere editie\x85", ""},
        {0, "mnuHelponderwerpen", "&Help", ""},
        {1, "mnuHelp", "&Help", "F1"},
        {1, "mnu3", "-", ""},
        {1, "mnuInfo", "&Info", ""},
    };
    std::vector<MenuRow> rows;
    CollectMenu(frame.menuBar()->actions(), 0, rows);
    EXPECT_EQ(rows, expected);
    for (QAction* action : frame.findChildren<QAction*>())
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    // Other code reaches the items by object name or through Menus(); both ways have to lead to
    // the same object.
    EXPECT_EQ(frame.findChild<QAction*>("mnuHelp"), frame.Menus().mnuHelp);
    EXPECT_EQ(frame.findChild<QMenu*>("mnuOpslaan"), frame.Menus().mnuOpslaan);
}

// The options: unchecked at a first start, each toggled by a click and stored at once, and
// read back at the next start; a stored value that is no boolean reads as off.
TEST_F(MainWindow, OptionsAreCheckableStoredAndReadAtStart) {
    // Both values are stored before the frame is built, since its constructor reads them. "ja" is
    // no boolean and reads as off, while "true" reads as on, which leaves Option::SaveUtf8 as the
    // one option expected to be checked.
    QSettings("VEM", "VEM").setValue("Settings/VensterOnthouden", "ja");
    QSettings("VEM", "VEM").setValue("Settings/OpslaanUTF8", "true");
    {
        MDIVEM frame;
        for (Option optie : kOpties) {
            QAction* action = frame.findChild<QAction*>(OptionName(optie));
            ASSERT_NE(action, nullptr) << OptionName(optie);
            EXPECT_TRUE(action->isCheckable());
            EXPECT_EQ(action->isChecked(), optie == Option::SaveUtf8) << OptionName(optie);
            EXPECT_EQ(frame.CurrentOptions().IsOn(optie), optie == Option::SaveUtf8);
        }
        // One option goes from off to on and the other from on to off, so both directions are
        // seen. The stored form becomes "1" or "0", also where "true" stood before.
        frame.findChild<QAction*>("mnuAccentenNegeren")->trigger();
        frame.findChild<QAction*>("mnuOpslaanUTF8")->trigger();
        EXPECT_TRUE(frame.CurrentOptions().IsOn(Option::IgnoreAccents));
        EXPECT_FALSE(frame.CurrentOptions().IsOn(Option::SaveUtf8));
        EXPECT_EQ(QSettings("VEM", "VEM").value("Settings/AccentenNegeren").toString(), "1");
        EXPECT_EQ(QSettings("VEM", "VEM").value("Settings/OpslaanUTF8").toString(), "0");
    }
    // The first frame was destroyed without being closed, so these values can only come from what
    // the clicks stored.
    MDIVEM frame;
    EXPECT_TRUE(frame.findChild<QAction*>("mnuAccentenNegeren")->isChecked());
    EXPECT_FALSE(frame.findChild<QAction*>("mnuOpslaanUTF8")->isChecked());
    EXPECT_FALSE(frame.findChild<QAction*>("mnuVensterOnthouden")->isChecked());
}

// The captions come from the settings file; a file without the keys (an older one) gives
// the built-in captions. Either way every item of the Extra menu has its own access key.
TEST_F(MainWindow, OptionCaptionsFromTheSettingsOrBuiltIn) {
    SetSetting("OptAccentenNegeren", "Accenten &overslaan");
    SetSetting("OptOpslaanUTF8", std::nullopt);
    MDIVEM frame;
    EXPECT_EQ(FromQt(frame.findChild<QAction*>("mnuAccentenNegeren")->text()), "Accenten &overslaan");
    EXPECT_EQ(FromQt(frame.findChild<QAction*>("mnuOpslaanUTF8")->text()), "Opslaan in &UTF-8");
    std::set<QChar> keys;
    for (QAction* action : frame.Menus().mnuExtra->actions()) {
        const QString text = action->text();
        const qsizetype amp = text.indexOf('&');
        if (action->isSeparator() || amp < 0)
            continue;
        // insert reports false for a key already in the set. Letters are lowered first because
        // access keys take no notice of case: &U and &u would clash.
        EXPECT_TRUE(keys.insert(text.at(amp + 1).toLower()).second) << FromQt(text);
    }
    // The menu has twelve commands, and the two that show the opening screen and the search window
    // carry no ampersand. That leaves w, t, o, m, v, u, g, c, d and l, where the o comes from the
    // caption set above.
    EXPECT_EQ(keys.size(), 10u);
}

// With "Venster en zoekopdracht onthouden" on, closing stores the frame, the divider, the
// column widths, the levels and the filter; the next start puts them back and lists the
// stored selection once. A stored geometry off every screen leaves the frame maximised.
TEST_F(MainWindow, TheWindowAndTheSearchComeBackAtTheNextStart) {
    QSettings("VEM", "VEM").setValue("Settings/VensterOnthouden", "1");
    const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect geometrie(scherm.x() + 20, scherm.y() + 40, scherm.width() - 100, scherm.height() - 120);
    int splitter = 0;
    int naamBreedte = 0;
    {
        MDIVEM frame;
        ASSERT_TRUE(frame.Start());
        QTest::qWait(20);
        frame.showNormal();
        frame.setGeometry(geometrie);
        QTest::qWait(20);
        frmZoeken& zoeken = *frame.SearchWindow();
        zoeken.lstNiveau->clearSelection();
        zoeken.lstNiveau->item(3)->setSelected(true);
        zoeken.txtFilter->setText("kunde");
        double x = 5000;
        zoeken.SizeControls(x);
        splitter = zoeken.imgSplitter->x();
        zoeken.lvListView->setColumnWidth(3, 333);
        naamBreedte = zoeken.lvListView->columnWidth(3);
        frame.close();
        Settle();
    }
    {
        MDIVEM frame;
        ASSERT_TRUE(frame.Start());
        QTest::qWait(50);
        EXPECT_FALSE(frame.isMaximized());
        EXPECT_EQ(frame.geometry(), geometrie);
        frmZoeken& zoeken = *frame.SearchWindow();
        EXPECT_EQ(zoeken.imgSplitter->x(), splitter);
        EXPECT_EQ(zoeken.lvListView->columnWidth(3), naamBreedte);
        EXPECT_EQ(zoeken.txtFilter->text(), "kunde");
        ASSERT_EQ(zoeken.lstNiveau->selectedItems().size(), 1);
        EXPECT_TRUE(zoeken.lstNiveau->item(3)->isSelected());
        const IListRows& rows = zoeken.ListRows();
        ASSERT_GT(rows.RowCount(), 0) << "the stored selection is listed once";
        for (int32_t row = 1; row <= rows.RowCount(); ++row) {
            EXPECT_EQ(rows.Text(row, 1).front(), zoeken.lstNiveau->item(3)->text().toStdString().front());
            EXPECT_NE(LowerCp1252(std::string(rows.Text(row, 4)) + " " + std::string(rows.Text(row, 5)))
                          .find("kunde"),
                      std::string::npos);
        }
        frame.close();
        Settle();
    }
    QSettings("VEM", "VEM")
        .setValue("Venster/Geometrie", QString("%1,%2,800,600").arg(scherm.right() + 5000).arg(scherm.y()));
    MDIVEM frame;
    ASSERT_TRUE(frame.Start());
    QTest::qWait(20);
    EXPECT_TRUE(frame.isMaximized()) << "off every screen: the frame is placed as without the option";
}

// A remembered filter of 16,383 characters that repeats its two words lists at the next
// start what the two words once list, as a fill that leaves the window as any fill does.
TEST_F(MainWindow, ARememberedFilterThatRepeatsItsWordsListsAsTheWordsOnce) {
    // Starts the program with the given filter remembered and returns the rows that it lists.
    // Reset comes first, because closing the previous frame stored its own filter and window.
    auto gelijst = [&](const QString& filter) {
        Reset();
        QSettings("VEM", "VEM").setValue("Settings/VensterOnthouden", "1");
        QSettings("VEM", "VEM").setValue("Zoekopdracht/Niveaus", "0");
        QSettings("VEM", "VEM").setValue("Zoekopdracht/Filter", filter);
        MDIVEM frame;
        EXPECT_TRUE(frame.Start());
        frmZoeken& zoeken = *frame.SearchWindow();
        const IListRows& rows = zoeken.ListRows();
        // The list may still be filling when Start returns, so the test gives it time, up to the
        // five seconds that qWaitFor allows by default.
        EXPECT_TRUE(QTest::qWaitFor([&] { return rows.RowCount() > 1; }));
        EXPECT_EQ(zoeken.txtFilter->text(), filter);
        // The status text ends in two spaces, and its number has to agree with the rows that are
        // really there.
        EXPECT_EQ(zoeken.StatusText(), QString("%1 records  ").arg(rows.RowCount()));
        EXPECT_TRUE(zoeken.tvTreeView->isEnabled());
        EXPECT_FALSE(zoeken.testAttribute(Qt::WA_SetCursor)) << "the wait pointer is gone";
        std::vector<std::string> rijen;
        // Rows are counted from 1. The returned vector keeps their order, so the comparison at the
        // end also fails when the same rows come in another order.
        for (int32_t row = 1; row <= rows.RowCount(); ++row)
            rijen.push_back(std::string(rows.Text(row, 2)) + std::string(rows.Text(row, 3)));
        frame.close();
        Settle();
        return rijen;
    };
    const std::vector<std::string> eenmaal = gelijst("kunde 3");
    // Two empty results would be equal as well; this makes sure that the comparison is about real
    // rows.
    ASSERT_GT(eenmaal.size(), 1u);
    // "kunde 3 " has 8 characters, and 2048 times 8 is 16,384. Trimming takes off the last space,
    // which gives 16,383.
    const QString herhaald = QString("kunde 3 ").repeated(2048).trimmed();
    ASSERT_EQ(herhaald.size(), 16383);
    EXPECT_EQ(gelijst(herhaald), eenmaal);
}

// Stored lengths that no screen can show are passed over: the list's columns and the frame
// come up as without them.
TEST_F(MainWindow, StoredLengthsNoScreenCanShowArePassedOver) {
    const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
    const QString geometrie = QString("%1,%2,%3,%4")
                                  .arg(scherm.x() + 20)
                                  .arg(scherm.y() + 40)
                                  .arg(scherm.width() - 100)
                                  .arg(scherm.height() - 120);
    // Starts the program with the given stored column widths, an empty text meaning that none are
    // stored, and returns the widths in pixels. The frame's geometry is the same each time, so a
    // difference can only come from the stored text.
    auto kolommen = [&](const QString& opgeslagen) {
        // With the option on, closing the frame stores its column widths; without a reset the next
        // call would start from those.
        Reset();
        QSettings("VEM", "VEM").setValue("Settings/VensterOnthouden", "1");
        QSettings("VEM", "VEM").setValue("Venster/Geometrie", geometrie);
        // A maximised frame would lay the columns out anew.
        QSettings("VEM", "VEM").setValue("Venster/Gemaximaliseerd", "0");
        if (!opgeslagen.isEmpty())
            QSettings("VEM", "VEM").setValue("Venster/Kolombreedtes", opgeslagen);
        MDIVEM frame;
        EXPECT_TRUE(frame.Start());
        QTest::qWait(50);
        std::vector<int> breedtes;
        for (int kolom = 0; kolom < 5; ++kolom)
            breedtes.push_back(frame.SearchWindow()->lvListView->columnWidth(kolom));
        frame.close();
        Settle();
        return breedtes;
    };
    const std::vector<int> zonder = kolommen("");
    // Stored widths are in twips, 15 to a pixel at 96 dpi: 900 gives 60, 1000 gives 66.7 and so
    // 67, 450 gives 30, 5100 gives 340 and 3000 gives 200.
    EXPECT_EQ(kolommen("900,1000,450,5100,3000"), (std::vector<int>{60, 67, 30, 340, 200}))
        << "taken as stored";
    // 1e300 is a valid number but fits no pixel width. One such value discards all five: the
    // result equals a start without stored widths, not one with four of them applied.
    EXPECT_EQ(kolommen("900,1000,450,1e300,3000"), zonder);
    // An ordinary number is turned down too when it is far wider than the screen, here ten times
    // its width.
    EXPECT_EQ(kolommen(QString("900,1000,450,%1,3000").arg(PixelsToTwipsX(scherm.width()) * 10)), zonder);

    Reset();
    QSettings("VEM", "VEM").setValue("Settings/VensterOnthouden", "1");
    // The same rule for the frame: one impossible length drops the whole geometry, and the frame
    // comes up maximised.
    QSettings("VEM", "VEM").setValue("Venster/Geometrie", "0,0,1e300,600");
    MDIVEM frame;
    ASSERT_TRUE(frame.Start());
    QTest::qWait(20);
    EXPECT_TRUE(frame.isMaximized());
}

TEST_F(MainWindow, StartsOnTheSampleFolderWithTheSearchWindow) {
    MDIVEM frame;
    ASSERT_TRUE(frame.Start());
    // The first activation arrives through the event loop and disables the save menu, so the last
    // check of this test depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(gbAfsluiten);
    EXPECT_FALSE(gbOpeningsschermTonen);
    EXPECT_TRUE(frame.isMaximized());
    // A maximised search window adds its own caption to the frame's, as MDI frames do.
    EXPECT_TRUE(frame.windowTitle().startsWith("VEM - Classificatie van opleidingen"));
    const QImage icon(folder.Full("Programma/vem.ico"));
    // Were the file unreadable, the comparison below would be with a null image and prove nothing
    // about the icon.
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(frame.windowIcon().pixmap(icon.size()).toImage().convertToFormat(QImage::Format_ARGB32),
              icon.convertToFormat(QImage::Format_ARGB32));
    ASSERT_NE(frame.SearchWindow(), nullptr);
    EXPECT_TRUE(frame.SearchWindow()->parentWidget()->isMaximized());
    EXPECT_FALSE(frame.IsOpeningScreenLoaded());
    EXPECT_FALSE(frame.Menus().mnuOpslaan->menuAction()->isEnabled()) << "the activation disables saving";
}

// A key that two actions of the frame share fires neither (Qt calls it ambiguous), so the
// search window's own window commands must leave the menu shortcuts alone.
TEST_F(MainWindow, EveryMenuShortcutBelongsToOneActionOnly) {
    MDIVEM frame;
    ASSERT_TRUE(frame.Start());
    ASSERT_NE(frame.SearchWindow(), nullptr);
    // Keyed by the portable text of the shortcut, with the names of the actions that use it. The
    // search goes through all children of the frame, so it includes the window commands of the MDI
    // sub-window, whose Close action may carry the same Ctrl+W as mnuSelectieWissen.
    std::map<std::string, std::vector<std::string>> owners;
    for (QAction* action : frame.findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts())
            owners[key.toString(QKeySequence::PortableText).toStdString()].push_back(
                action->objectName().isEmpty() ? FromQt(action->text()) : action->objectName().toStdString());
    for (const auto& [key, actions] : owners)
        EXPECT_EQ(actions.size(), 1u)
            << key << " is shared by " << actions.front() << " and " << actions.back();
}

TEST_F(MainWindow, MissingDataFileShowsTheDataMessageAndStops) {
    // File 23 is data and file 16 a document. With both gone the data file wins: one critical
    // message, no question about the document, and no window.
    RemoveRequired(23);
    RemoveRequired(16);
    MDIVEM frame;
    EXPECT_FALSE(frame.Start());
    ASSERT_EQ(platform.messages.size(), 1u);
    const auto& box = platform.messages[0];
    EXPECT_EQ(box.title, "VEMAPP");
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_NE(box.text.find(" - " + RequiredPath(23)), std::string::npos);
    EXPECT_EQ(box.text.find(RequiredPath(16)), std::string::npos) << "documents are not listed then";
    EXPECT_TRUE(gbAfsluiten);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(frame.SearchWindow(), nullptr);
    EXPECT_EQ(StoredOpstartscherm(), "(none)") << "a start that stops stores no choice";
}

// However the start stops, the stored choice stays as it was: a folder that is missing
// for one start (a network drive not yet there) must not switch the opening screen off.
TEST_F(MainWindow, AStartThatStopsKeepsTheStoredChoice) {
    // Three ways in which Start returns false, each tried with "1" and with "0" stored, so that
    // neither value can pass by being the default.
    const struct {
        const char* name;
        std::function<void()> breaking;
        std::deque<MsgAnswer> answers;
    } stops[] = {
        {"a data file missing", [this] { RemoveRequired(23); }, {}},
        {"No to the document question", [this] { RemoveRequired(16); }, {MsgAnswer::No}},
        {"no settings file", [this] { folder.Remove("VEM.ini"); }, {}},
    };
    for (const auto& stop : stops) {
        for (const char* stored : {"1", "0"}) {
            Reset();
            Store(stored);
            // This has to follow Reset, which copies the sample folder back and would undo the
            // damage. The answers are set after it for the same reason: Reset empties them.
            stop.breaking();
            platform.answers = stop.answers;
            {
                // The frame lives in its own block so that its destructor has run as well before
                // the stored choice is read.
                MDIVEM frame;
                EXPECT_FALSE(frame.Start()) << stop.name;
                Settle();
            }
            EXPECT_TRUE(gbAfsluiten) << stop.name;
            EXPECT_EQ(StoredOpstartscherm(), stored) << stop.name;
        }
    }
}

TEST_F(MainWindow, MissingDocumentsAskAndYesGoesOnWithoutTheirCommands) {
    // Two documents are taken away to show that they share one question, which lists them in index
    // order, and that each greys its own command: the abbreviations and the help.
    RemoveRequired(15);
    RemoveRequired(16);
    platform.answers = {MsgAnswer::Yes};
    MDIVEM frame;
    ASSERT_TRUE(frame.Start());
    ASSERT_EQ(platform.messages.size(), 1u);
    const auto& box = platform.messages[0];
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    EXPECT_EQ(box.icon, MsgIcon::None);
    EXPECT_NE(box.text.find(" - " + RequiredPath(15) + "\r\n - " + RequiredPath(16)), std::string::npos);
    EXPECT_FALSE(gbAfsluiten);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_FALSE(frame.Menus().mnuAfkortingen->isEnabled());
    EXPECT_FALSE(frame.Menus().mnuHelp->isEnabled());
    EXPECT_TRUE(frame.Menus().mnuInfo->isEnabled());
    // Existing and loaded are different states of the opening screen: it is among the top-level
    // widgets below, yet does not count as loaded.
    EXPECT_FALSE(frame.IsOpeningScreenLoaded()) << "the greying does not show the opening screen";
    EXPECT_NE(QApplication::topLevelWidgets().indexOf(&frame.Openingsscherm()), -1);
}

TEST_F(MainWindow, MissingDocumentsAnsweredNoStops) {
    RemoveRequired(15);
    RemoveRequired(4);
    platform.answers = {MsgAnswer::No};
    MDIVEM frame;
    EXPECT_FALSE(frame.Start());
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(gbAfsluiten);
    EXPECT_FALSE(frame.isVisible());
}

TEST_F(MainWindow, StartWithoutSettingsFileStopsAfterAMessageNamingIt) {
    folder.Remove("VEM.ini");
    MDIVEM frame;
    EXPECT_FALSE(frame.Start());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(
        platform.messages[0].text.starts_with("Het instellingenbestand " + folder.Path() + "/VEM.ini "));
}

TEST_F(MainWindow, AFailingInitialiseIsShownAndEndsTheStart) {
    RemoveRequired(4); // the question that the failing platform cannot show
    // Only the first box fails. Its attempt is recorded too, so the list has two entries, and the
    // report of the failure is the second.
    platform.failingMessages = 1;
    MDIVEM frame;
    EXPECT_FALSE(frame.Start());
    ASSERT_EQ(platform.messages.size(), 2u);
    const auto& box = platform.messages[1];
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_NE(box.text.find(std::to_string(RecordingPlatform::kFailureNumber)), std::string::npos);
    // The report has three parts in a fixed order: the text of the error, the procedure in which
    // it was caught, and a line saying what was going on.
    EXPECT_NE(box.text.find("Kan geen venster tonen\r\nVEMAPP.MDIVEM..MDIForm_Initialize\r\n\t"
                            "Er is een fout opgetreden tijdens het initialiseren van het MDIForm."),
              std::string::npos);
    EXPECT_FALSE(frame.isVisible());
}

TEST_F(MainWindow, AnIconThatCannotBeLoadedKeepsTheBuiltInIcon) {
    // An empty value and an absent key are separate cases, as are a name without a file and a file
    // that holds no picture. None of them may stop the start or show a message.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"empty value", ""},
        {"key absent (LEEG)", std::nullopt},
        {"file missing", "geen.ico"},
        {"no picture", "niveau.txt"},
    };
    for (const auto& [name, value] : cases) {
        Reset();
        SetSetting("MDIIcon", value);
        MDIVEM frame;
        // Taken before Start, which is where the icon would be replaced. An equal cache key means
        // that it is still the very same icon, not merely one that looks like it.
        const qint64 builtIn = frame.windowIcon().cacheKey();
        EXPECT_TRUE(frame.Start()) << name;
        EXPECT_EQ(frame.windowIcon().cacheKey(), builtIn) << name;
        EXPECT_TRUE(platform.messages.empty()) << name;
    }
}

TEST_F(MainWindow, StoredOpstartschermChoosesTheFirstWindow) {
    // A number other than 0 chooses the opening screen, as "2" shows; a text that is no number
    // counts as 0.
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"2", true}, {"0", false}, {"ja", false}};
    for (const auto& [stored, opening] : cases) {
        Reset();
        Store(stored);
        MDIVEM frame;
        ASSERT_TRUE(frame.Start()) << stored;
        Settle();
        EXPECT_EQ(gbOpeningsschermTonen, opening) << stored;
        EXPECT_EQ(frame.IsOpeningScreenLoaded(), opening) << stored;
        // Exactly one of the two windows opens at the start.
        EXPECT_EQ(frame.SearchWindow() != nullptr, !opening) << stored;
    }
}

TEST_F(MainWindow, FirstActivationWithTheOpeningScreen) {
    Store("1");
    MDIVEM frame;
    ASSERT_TRUE(frame.Start());
    frmOpeningsScherm& scherm = frame.Openingsscherm();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scherm));
    EXPECT_TRUE(frame.isMaximized());
    // The frame is maximised while the opening screen is not; the mask leaves other state flags,
    // such as the active one, out of the comparison.
    EXPECT_EQ(scherm.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized), 0);
    EXPECT_TRUE(scherm.isVisible());
    // Sorting, clearing and saving work on the search window, which is not there yet. The command
    // that opens it has to stay available.
    EXPECT_FALSE(frame.Menus().mnuSorteren->menuAction()->isEnabled());
    EXPECT_FALSE(frame.Menus().mnuSelectieWissen->isEnabled());
    EXPECT_FALSE(frame.Menus().mnuOpslaan->menuAction()->isEnabled());
    EXPECT_TRUE(frame.Menus().mnuNaarZoekenScherm->isEnabled());
}

TEST_F(MainWindow, EveryActivationFromAnotherWindowDisablesSaving) {
    MDIVEM frame;
    ASSERT_TRUE(frame.Start());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // Switched on by hand, since the first activation has just disabled it. The two checks that
    // follow can then tell leaving the frame from coming back to it.
    frame.Menus().mnuOpslaan->menuAction()->setEnabled(true);
    QWidget other; // another window of the program, say the about box
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(frame.Menus().mnuOpslaan->menuAction()->isEnabled()) << "leaving the frame changes nothing";
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    EXPECT_FALSE(frame.Menus().mnuOpslaan->menuAction()->isEnabled());
}

TEST_F(MainWindow, WithoutTheStartUpChoiceActivationMaximisesTheOpeningScreenToo) {
    MDIVEM frame;
    ASSERT_TRUE(frame.Start());
    frame.Menus().mnuNaarOpeningsScherm->trigger();
    Settle();
    // Cleared right before the call, so that this flag alone decides. With it set, the opening
    // screen keeps its normal size at activation, as FirstActivationWithTheOpeningScreen checks.
    gbOpeningsschermTonen = false;
    frame.MDIForm_Activate();
    EXPECT_TRUE(frame.Openingsscherm().isMaximized());
}

TEST_F(MainWindow, ResizeKeepsTheFrameAtLeast8500By6500Twips) {
    MDIVEM frame; // without a search window, whose own minimum size could be larger
    frame.showNormal();
    // At 15 twips to a pixel this asks for 533 by 400 pixels, and the frame has to come back at
    // 567 by 433. The limit is measured on the outer frame, borders included.
    frame.resize(TwipsToPixelsX(8000), TwipsToPixelsY(6000));
    Settle();
    EXPECT_EQ(frame.frameGeometry().width(), TwipsToPixelsX(8500));
    EXPECT_EQ(frame.frameGeometry().height(), TwipsToPixelsY(6500));
    frame.resize(TwipsToPixelsX(9000), TwipsToPixelsY(7000));
    Settle();
    EXPECT_EQ(frame.size(), QSize(TwipsToPixelsX(9000), TwipsToPixelsY(7000))) << "a larger size stays";
}

TEST_F(MainWindow, MaximisingTheFrameMaximisesTheSearchWindowAndRestoresTheOpeningScreen) {
    MDIVEM frame;
    ASSERT_TRUE(frame.Start());
    Settle(); // the first activation
    frame.Menus().mnuNaarOpeningsScherm->trigger();
    frmOpeningsScherm& scherm = frame.Openingsscherm();
    // Sets up the reverse of what is expected: the opening screen maximised, the frame and the
    // search window normal. The frame starts maximised, so it has to be restored first for
    // showMaximized to be a change at all.
    scherm.showMaximized();
    frame.showNormal();
    QWidget* sub = frame.SearchWindow()->parentWidget();
    static_cast<QMdiSubWindow*>(sub)->showNormal();
    Settle();
    frame.showMaximized();
    Settle();
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_FALSE(scherm.isMaximized());
}

TEST_F(MainWindow, SearchWindowCommandLoadsItOnceAndRemembersTheMenu) {
    // With the opening screen chosen, the start leaves the search window unloaded, and the command
    // is what loads it.
    Store("1");
    MDIVEM frame;
    ASSERT_TRUE(frame.Start());
    Settle(); // the first activation
    EXPECT_EQ(frame.SearchWindow(), nullptr);
    frame.Menus().mnuNaarZoekenScherm->trigger();
    // The second call has to bring the existing window forward: there is still one sub-window
    // afterwards, and it is the active one.
    frame.Menus().mnuNaarZoekenScherm->trigger();
    EXPECT_TRUE(gbZoekvensterViaMenu);
    ASSERT_NE(frame.SearchWindow(), nullptr);
    EXPECT_EQ(frame.WorkArea().subWindowList().size(), 1);
    EXPECT_EQ(frame.WorkArea().activeSubWindow(), frame.SearchWindow()->parentWidget());
}

TEST_F(MainWindow, ClosingStoresTheStartUpChoiceAndClosesEveryWindow) {
    // "1": the opening screen was shown at start and its box left alone; "0": it never was.
    for (const char* stored : {"1", "0"}) {
        Reset();
        Store(stored);
        MDIVEM frame;
        ASSERT_TRUE(frame.Start());
        Settle(); // the first activation
        frame.close();
        Settle();
        EXPECT_EQ(StoredOpstartscherm(), stored);
        EXPECT_FALSE(frame.IsOpeningScreenLoaded());
        EXPECT_EQ(frame.SearchWindow(), nullptr);
        EXPECT_FALSE(frame.isVisible());
    }
}

// A FIFO in place of the per-user settings would block the start for good, before any
// window: it counts as no stored choice (the search window opens) and is left alone.
TEST_F(MainWindow, AFifoInPlaceOfThePerUserSettingsIsNoStoredChoice) {
    // The FIFO needs a free path in a folder that exists, so the settings file that the reset may
    // have left is removed and the folder is made.
    QFile::remove(UserStore::FilePath());
    QDir().mkpath(QFileInfo(UserStore::FilePath()).path());
    FifoWatch fifo(UserStore::FilePath());
    ASSERT_TRUE(fifo.made);
    {
        MDIVEM frame;
        ASSERT_TRUE(frame.Start());
        Settle();
        EXPECT_NE(frame.SearchWindow(), nullptr);
        EXPECT_FALSE(frame.IsOpeningScreenLoaded());
        frame.close();
        Settle();
    }
    // Read after the frame has closed, so the count covers the closing as well as the start:
    // neither opened the FIFO for reading.
    EXPECT_EQ(fifo.readers, 0);
    EXPECT_TRUE(fifo.StillAFifo());
    // The next test clears these same settings in its SetUp and must not find the FIFO there.
    QFile::remove(UserStore::FilePath());
}

TEST_F(MainWindow, AfsluitenClosesSearchWindowOpeningScreenAndFrame) {
    MDIVEM frame;
    ASSERT_TRUE(frame.Start());
    Settle(); // the first activation
    // With the opening screen loaded besides the search window, the command has both to close
    // before the frame.
    frame.Menus().mnuNaarOpeningsScherm->trigger();
    Settle();
    frame.Menus().mnuSluiten->trigger();
    Settle();
    EXPECT_EQ(frame.SearchWindow(), nullptr);
    EXPECT_FALSE(frame.IsOpeningScreenLoaded());
    EXPECT_FALSE(frame.isVisible());
}

// Markup in every caption of the settings file is shown as the characters it is: no bold,
// and no picture read from the file the markup names (a device here, which never ends).
TEST_F(MainWindow, MarkupInTheSettingsCaptionsIsShownAsText) {
    // Three kinds of markup: a tag that would turn bold, a picture that would be read from a
    // device, and [*], which Qt treats in window titles as the place for the modified mark.
    const std::string markup = "<b>x</b><img src=\"/dev/zero\">[*]";
    QFile file(folder.Full("VEM.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString ini = QString::fromLatin1(file.readAll());
    file.close();
    // Every key but folders, file names, pictures, icons and the sort key.
    const QRegularExpression caption(
        R"(^(?!PAD|File|CUR|IC|OSImg|ZSListviewSortKey)(\w+(?<!Icon|Picture))=([^\r\n]*)\r$)",
        QRegularExpression::MultilineOption);
    // The markup goes behind the original caption, so the checks below look at the end of a text.
    // The pattern took the carriage return with it, which is why it is put back.
    ini.replace(caption, QStringLiteral("\\1=\\2") + QString::fromStdString(markup) + '\r');
    folder.Write("VEM.ini", ini.toLatin1().toStdString());
    const QString shown = QString::fromStdString(markup);

    // Opening screen, search window and about box are all open by the time the labels are
    // gathered, so one pass covers all three.
    Store("1");
    MDIVEM frame;
    ASSERT_TRUE(frame.Start());
    Settle();
    EXPECT_TRUE(platform.messages.empty());
    frame.Menus().mnuNaarZoekenScherm->trigger();
    frame.Menus().mnuInfo->trigger();
    Settle();

    std::set<std::string> labels;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->text().endsWith(shown)) {
            // Plain text has to be set explicitly, because a QLabel by default guesses from the
            // text whether it is markup.
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
            labels.insert(label->objectName().toStdString());
        }
    // These names prove that the scan above really met the labels; with none found it would have
    // checked nothing.
    for (const char* name : {"lblKop", "lblKopje_0", "lblKopje_3", "lblItem_0", "lblItem_17", "lblTitle_0",
                             "lblTitle_1", "lbl1", "lbl8", "lblDisclaimer3"})
        EXPECT_TRUE(labels.count(name)) << name;
    const QWidget* about = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "frmAbout")
            about = window;
    ASSERT_NE(about, nullptr);
    for (const QWidget* window : {static_cast<const QWidget*>(&frame.Openingsscherm()), about}) {
        ASSERT_NE(window->windowHandle(), nullptr);
        // The title is read from the native window because QWidget::windowTitle returns the text
        // as it was set. Only here does it show whether [*] survived as characters.
        EXPECT_TRUE(window->windowHandle()->title().endsWith(shown))
            << window->windowHandle()->title().toStdString();
    }
    ASSERT_NE(frame.SearchWindow(), nullptr);
    EXPECT_TRUE(frame.SearchWindow()->findChild<QGroupBox*>("fraHuidigeSelectie")->title().endsWith(shown));
}

// Width and height are judged separately, and the position passes through unchanged: {0, 0, 9000,
// 6000} gets only its height raised, to 6500.
TEST(LimitFrameSize, RaisesOnlyWhatIsTooSmall) {
    EXPECT_EQ(LimitFrameSize({60, 630, 8000, 6000}), (TwipsRect{60, 630, 8500, 6500}));
    EXPECT_EQ(LimitFrameSize({0, 0, 9000, 6000}), (TwipsRect{0, 0, 9000, 6500}));
    EXPECT_EQ(LimitFrameSize({0, 0, 8000, 7000}), (TwipsRect{0, 0, 8500, 7000}));
    // Sizes just above the limit keep their fraction; nothing is rounded.
    EXPECT_EQ(LimitFrameSize({0, 0, 8500.5, 6500.5}), (TwipsRect{0, 0, 8500.5, 6500.5}));
}

} // namespace
