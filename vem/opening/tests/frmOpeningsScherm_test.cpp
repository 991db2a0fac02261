#include "SampleFolder.h"
#include "io/settings/CReadIniFile.h"
#include "opening/frmOpeningsScherm.h"
#include "rules/text/Text.h"
#include "search/frmZoeken.h"
#include "shell/MDIVEM.h"
#include "testsupport/RecordingPlatform.h"
#include "ui/Globals.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// Brings both sides of a comparison to one pixel format, since QImage's == can call equal pictures
// different when their formats differ.
QImage Image(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

class OpeningScreen : public ::testing::Test {
protected:
    // The body runs after the members below are built, so the window already exists when the flags
    // are reset; a test that needs another value sets it afterwards.
    OpeningScreen() {
        gbAfsluiten = false;
        gbOpeningsschermTonen = false;
        gbZoekvensterViaMenu = false;
    }

    // Asked from main each time, because some tests put a new MDIVEM in its place and a kept
    // reference would dangle.
    frmOpeningsScherm& Screen() { return main->Openingsscherm(); }
    // Found by object name; a number without such a label gives null, so callers must stay within
    // the existing items.
    QLabel* Item(int i) { return Screen().findChild<QLabel*>(QString("lblItem_%1").arg(i)); }
    QLabel* Bullet(int i) { return Screen().findChild<QLabel*>(QString("imgAandachtspunt_%1").arg(i)); }
    QCheckBox* CheckBox() { return Screen().findChild<QCheckBox*>("chkNietWeergeven"); }

    QImage SamplePicture(const char* name) const {
        return Image(QPixmap(QString::fromStdString(folder.Path() + "/Programma/" + name)));
    }

    // Sent straight to the widget, so the result does not hang on where the real pointer is;
    // sendEvent returns after the handlers have run, and a test can check at once. No button is
    // down, which makes it a hover.
    static void MoveOver(QWidget* widget) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    // A full click is a press and a release. The held buttons follow Qt's convention: the left
    // button counts as down during the press and no longer during the release.
    static void Click(QWidget* widget) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        }
    }

    // Delivers the activation directly, so a test decides when it comes instead of waiting for the
    // window system.
    void Activate() {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&Screen(), &activate);
    }

    // All three signs must be there: underline, blue text and the blue bullet. The Active colour
    // group is read by name, because the current group of a widget depends on whether its window
    // is active.
    bool IsHighlighted(int i) {
        return Item(i)->font().underline() &&
               Item(i)->palette().color(QPalette::Active, QPalette::WindowText) == QColor(0, 0, 255) &&
               Image(Bullet(i)->pixmap()) == SamplePicture("bullet_blauw.png");
    }

    // Not the plain opposite of IsHighlighted: an item that changed only in part, say underlined
    // but still black, fails both.
    bool IsNormal(int i) {
        return !Item(i)->font().underline() &&
               Item(i)->palette().color(QPalette::Active, QPalette::WindowText) == QColor(Qt::black) &&
               Image(Bullet(i)->pixmap()) == SamplePicture("bullet.png");
    }

    // Every item but `except` is in its normal state.
    void ExpectOthersNormal(int except) {
        // With -1 no index is left out; with 5 only item 5 is.
        for (int i = 0; i < kOpeningsItems; ++i)
            EXPECT_TRUE(i == except || IsNormal(i)) << "item " << i;
    }

    QString Document(const std::string& name) const {
        return QString::fromStdString(folder.Path() + "/Documenten/" + name);
    }

    // The order of these members matters: they are made from top to bottom and destroyed in
    // reverse, so the window goes before the platform and the folder it works with.
    SampleFolder folder;
    RecordingPlatform platform;
    std::unique_ptr<MDIVEM> main = std::make_unique<MDIVEM>();
};

} // namespace

TEST_F(OpeningScreen, HoveringAnItemOrItsBulletHighlightsOnlyThatItem) {
    // The first round hovers the label, the second the bullet.
    for (bool onBullet : {false, true}) {
        MoveOver(onBullet ? Bullet(5) : Item(5));
        EXPECT_TRUE(IsHighlighted(5)) << onBullet;
        ExpectOthersNormal(5);
        // Qt reports this shape for a cursor made from a picture, so it tells that a custom
        // pointer is set but not which one.
        EXPECT_EQ(Screen().cursor().shape(), Qt::BitmapCursor) << "the custom pointer";
        // Clears the highlight, so the second round cannot pass on what the first one left behind.
        MoveOver(&Screen());
    }
}

TEST_F(OpeningScreen, TheCodeListsSubHeadingIsNeverHighlighted) {
    MoveOver(Item(16));
    ExpectOthersNormal(-1);
    // Qt sets this attribute when a widget gets a cursor of its own. The shape would not do here,
    // as an arrow is also what an untouched widget reports.
    EXPECT_FALSE(Screen().testAttribute(Qt::WA_SetCursor)) << "the pointer is left as it was";

    // Highlights item 5 first, so that the sub-heading has something to clear: the items go back
    // to normal while the custom pointer stays.
    MoveOver(Item(5));
    MoveOver(Bullet(16));
    ExpectOthersNormal(-1);
    EXPECT_EQ(Screen().cursor().shape(), Qt::BitmapCursor) << "the pointer is left as it was";
}

TEST_F(OpeningScreen, TheBackgroundRestoresEveryItemAndTheDefaultPointer) {
    MoveOver(Item(12));
    MoveOver(&Screen());
    ExpectOthersNormal(-1);
    EXPECT_EQ(Screen().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(OpeningScreen, EachItemOrItsBulletOpensItsOwnDocument) {
    // In the reading order of the screen, which is why 17 comes second. Item 15 leads to the
    // search window and 16 is the sub-heading, so neither has a document.
    const std::pair<int, const char*> documents[] = {
        {0, "PublicatieVEM.pdf"},
        {17, "PublicatieVEM.docx"},
        {1, "ClassificatieNaarRichting.csv"},
        {2, "Toelichting.txt"},
        {3, "Niveau.csv"},
        {4, "Subniveau.csv"},
        {5, "Sector.csv"},
        {6, "Subsector.csv"},
        {7, "Rubrieksgroep.csv"},
        {8, "Rubriek.csv"},
        {9, "ISCEDVariabelen.csv"},
        {10, "TypeOpleiding.csv"},
        {11, "Wijzigingen.csv"},
        {12, "ConversieVEM-ISCED.csv"},
        {13, "Aggregatieschema.csv"},
        {14, "Recordindelingen.txt"},
    };
    for (const auto& [item, name] : documents) {
        for (QWidget* control : {static_cast<QWidget*>(Item(item)), static_cast<QWidget*>(Bullet(item))}) {
            // Emptied before each click, so the comparison with a list of one name proves that
            // this click opened one document, once.
            platform.openedDocuments.clear();
            Click(control);
            EXPECT_EQ(platform.openedDocuments, std::vector<QString>{Document(name)})
                << control->objectName().toStdString();
        }
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(OpeningScreen, ClickingTheSubHeadingDoesNothing) {
    Click(Item(16));
    Click(Bullet(16));
    // An empty list, no message and no search window together rule out each effect that clicks on
    // other items have in these tests.
    EXPECT_TRUE(platform.openedDocuments.empty());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(main->SearchWindow(), nullptr);
}

TEST_F(OpeningScreen, AMissingDocumentIsReportedWithItsFullPath) {
    folder.Remove("Documenten/Sector.csv");
    Click(Item(5));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].shown,
              "Het bestand " + QDir::toNativeSeparators(Document("Sector.csv")) + " is niet gevonden.");
    EXPECT_TRUE(platform.openedDocuments.empty());
}

TEST_F(OpeningScreen, AGreyedItemNeitherHighlightsNorOpens) {
    Screen().SetItemEnabled(5, false);
    EXPECT_FALSE(Screen().IsItemEnabled(5));
    EXPECT_FALSE(Item(5)->isEnabled());
    EXPECT_FALSE(Bullet(5)->isEnabled());

    // Highlights item 3 first: if moving on to the greyed item did not clear it,
    // ExpectOthersNormal(5) would fail on 3.
    MoveOver(Item(3));
    MoveOver(Item(5)); // reaches the window itself: everything normal
    EXPECT_FALSE(Item(5)->font().underline());
    ExpectOthersNormal(5);
    Click(Item(5));
    Click(Bullet(5));
    EXPECT_TRUE(platform.openedDocuments.empty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(OpeningScreen, GreyingLastsUntilTheScreenIsClosed) {
    // Greyed before the first Show, to prove that showing does not reset the items. Only after
    // close, when IsLoaded is false, does the next Show begin with the item enabled again.
    Screen().SetItemEnabled(13, false);
    Screen().Show();
    EXPECT_FALSE(Screen().IsItemEnabled(13)) << "shown after greying";
    Screen().close();
    EXPECT_FALSE(Screen().IsLoaded());
    Screen().Show();
    EXPECT_TRUE(Screen().IsItemEnabled(13)) << "loaded anew";
}

TEST_F(OpeningScreen, TheSearchItemTakesThePlaceOfTheScreenBeforeTheMenuWasUsed) {
    Screen().Show();
    Screen().LabelItemActies(15);
    ASSERT_NE(main->SearchWindow(), nullptr);
    // The search window sits in a sub-window of the main window, and it is that parent which is
    // maximised.
    EXPECT_TRUE(main->SearchWindow()->parentWidget()->isMaximized());
    EXPECT_TRUE(main->SearchWindow()->isEnabled());
    EXPECT_FALSE(Screen().isVisible());
    // The screen object outlives its unloading, so it can still be asked for its state and its
    // pointer here.
    EXPECT_FALSE(Screen().IsLoaded());
    EXPECT_EQ(Screen().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(OpeningScreen, AfterTheMenuWasUsedTheSearchItemLeavesTheScreenOpen) {
    // The flag and the search window made beforehand are what differs from the test above; they
    // make the screen stay visible and loaded behind the same action.
    gbZoekvensterViaMenu = true; // as "Zoekvenster tonen" leaves it: the search window loaded
    main->EnsureSearchWindow();
    Screen().Show();
    Screen().LabelItemActies(15);
    ASSERT_NE(main->SearchWindow(), nullptr);
    EXPECT_TRUE(main->SearchWindow()->parentWidget()->isMaximized());
    EXPECT_TRUE(Screen().isVisible());
    EXPECT_TRUE(Screen().IsLoaded());
    EXPECT_EQ(Screen().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(OpeningScreen, TheCheckBoxAndTheFlag) {
    Screen().Show();
    // The box says the opposite of the flag: checked means not showing the screen. The flag is
    // false here, so the activation checks the box, and then sets the flag to true.
    Activate();
    EXPECT_TRUE(CheckBox()->isChecked()) << "activated with the flag off";
    EXPECT_TRUE(gbOpeningsschermTonen) << "the screen counts as wanted until the box is clicked";

    // Unchecking gives a flag of true, which it was already; only the second click, to checked and
    // false, shows that clicking writes the flag.
    CheckBox()->click();
    EXPECT_FALSE(CheckBox()->isChecked());
    EXPECT_TRUE(gbOpeningsschermTonen);
    CheckBox()->click();
    EXPECT_FALSE(gbOpeningsschermTonen);

    Screen().close();
    EXPECT_FALSE(gbOpeningsschermTonen) << "closing writes the box back";

    // The screen was closed, so this Show loads it again and the next activation counts as a first
    // one, taking the box from the new flag value.
    gbOpeningsschermTonen = true;
    Screen().Show();
    Activate();
    EXPECT_FALSE(CheckBox()->isChecked()) << "activated with the flag on";
    Screen().close();
    EXPECT_TRUE(gbOpeningsschermTonen);
}

// Every message box over the screen activates it again when it goes: only the first
// activation takes the box from the flag, so the user's choice holds over the others.
TEST_F(OpeningScreen, TheUsersChoiceHoldsOverActivationsAfterMessageBoxes) {
    platform.openSucceeds = false; // each document link ends in a message box
    for (const bool vlag : {false, true}) {
        SCOPED_TRACE(vlag ? "shown at start" : "not shown at start");
        gbOpeningsschermTonen = vlag;
        // The platform lives through both rounds, so its messages must go for the count of two
        // below to hold in each.
        platform.messages.clear();
        Screen().Show();
        Activate();
        EXPECT_EQ(CheckBox()->isChecked(), !vlag) << "the first activation sets the box from the flag";
        EXPECT_TRUE(gbOpeningsschermTonen);
        // Counts from 2 because the first activation has been checked above. When the flag began
        // as false, the box starts checked, round 2 unchecks it (flag true) and round 3 checks it
        // again (flag false); beginning with true gives the mirror image.
        for (int keer = 2; keer <= 3; ++keer) {
            CheckBox()->click();
            const bool gekozen = CheckBox()->isChecked();
            // The document fails to open, which adds a message; the activation that would follow
            // the box is then sent by hand.
            Click(Item(0));
            Activate();
            EXPECT_EQ(CheckBox()->isChecked(), gekozen) << "activation " << keer;
            EXPECT_EQ(gbOpeningsschermTonen, !gekozen) << "activation " << keer;
        }
        EXPECT_EQ(platform.messages.size(), 2u);
        const bool gekozen = CheckBox()->isChecked();
        Screen().close();
        EXPECT_EQ(gbOpeningsschermTonen, !gekozen) << "closing keeps the choice";
    }
}

TEST_F(OpeningScreen, AnActivationArrivingAfterTheCloseLeavesTheScreenClosed) {
    Screen().Show();
    Screen().close();
    // An activation of a loaded screen would turn this flag to true, so finding it still false
    // shows that the late one did nothing.
    gbOpeningsschermTonen = false;
    Activate();
    EXPECT_FALSE(Screen().isVisible());
    EXPECT_FALSE(gbOpeningsschermTonen);
}

TEST_F(OpeningScreen, ActivatedAfterAFailedStartTheScreenCloses) {
    Screen().Show();
    // Set after Show, so it is the activation that closes the screen.
    gbAfsluiten = true;
    Activate();
    EXPECT_FALSE(Screen().isVisible());
}

TEST_F(OpeningScreen, TheWindowIsAsWideAsTheTitleAndSetsTheRightColumnByIt) {
    Screen().Show();
    const QLabel* kop = Screen().findChild<QLabel*>("lblKop");
    const QLabel* kopje2 = Screen().findChild<QLabel*>("lblKopje_2");
    const QWidget* line1 = Screen().findChild<QWidget*>("Line1");
    // Goes from pixels to twips, adds 250 and goes back, so the expected width is rounded the same
    // way as the screen's. The + 1 is there because QRect's right() is left + width - 1.
    EXPECT_EQ(Screen().width(), TwipsToPixelsX(PixelsToTwipsX(kop->geometry().right() + 1) + 250));
    // Half of an odd width is no whole pixel, hence the tolerance of one.
    EXPECT_NEAR(kopje2->x() - kop->x(), kop->width() / 2.0 + TwipsToPixelsX(100), 1.0);
    EXPECT_EQ(line1->width(), kop->width());
    EXPECT_EQ(Screen().windowTitle(), "VEM - Openingsscherm");
    EXPECT_EQ(Item(14)->text(), "Recordbeschrijvingen van de conversiebestanden");
}

TEST_F(OpeningScreen, ShownCentredWithAFixedBorderAndNoMinimiseOrMaximise) {
    Screen().Show();
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Within the width of the window's border, which the platform adds around it.
    EXPECT_LE((Screen().geometry().center() - centre).manhattanLength(), 6);
    // Equal smallest and largest sizes are what keeps a Qt window from being resized.
    EXPECT_EQ(Screen().minimumSize(), Screen().maximumSize());
    EXPECT_FALSE(Screen().windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // The screen is a window of its own and not one inside the main window's area.
    EXPECT_TRUE(Screen().isWindow());
}

TEST_F(OpeningScreen, AnIconIsLoadedOnlyWhenOneIsNamedAndReadable) {
    struct Case {
        const char* value;
        bool expectIcon;
    };
    // A readable file, no name at all, and a name without a file behind it.
    for (const Case& c : {Case{"openingsscherm.ico", true}, Case{"", false}, Case{"ontbreekt.ico", false}}) {
        folder.Set("OSIcon", c.value);
        // The settings changed after the fixture made its window, so a new one is needed to pick
        // them up.
        main = std::make_unique<MDIVEM>();
        EXPECT_EQ(!Screen().windowIcon().isNull(), c.expectIcon) << c.value;
        // The caption shows that the set-up was completed in all three cases.
        EXPECT_EQ(CheckBox()->text(), "Dit scherm bij het opstarten niet meer weergeven") << c.value;
    }
}

TEST_F(OpeningScreen, MissingPicturesAndCursorLeaveTheDefaultsAndTheSetUpGoesOn) {
    for (const char* name :
         {"Programma/openingsscherm.png", "Programma/bullet_blauw.png", "Programma/hand.cur"})
        folder.Remove(name);
    main = std::make_unique<MDIVEM>();
    // The normal bullet.png was left in the folder, so the next check can tell a set-up that went
    // on from one that stopped at the missing picture.
    EXPECT_TRUE(Screen().findChild<QLabel*>("imgOpeningsScherm")->pixmap().isNull());
    EXPECT_EQ(Image(Bullet(0)->pixmap()), SamplePicture("bullet.png")) << "the set-up went on";
    EXPECT_EQ(CheckBox()->text(), "Dit scherm bij het opstarten niet meer weergeven");

    MoveOver(Item(5));
    // IsHighlighted cannot be used here, as it compares with the removed bullet_blauw.png; the
    // signs are checked one by one instead.
    EXPECT_TRUE(Item(5)->font().underline());
    EXPECT_EQ(Image(Bullet(5)->pixmap()), SamplePicture("bullet.png")) << "keeps its picture";
    EXPECT_EQ(Screen().cursor().shape(), Qt::ArrowCursor) << "the default pointer";
}

// Tab goes from link to link in reading order, passing over the greyed ones and the
// sub-heading, and ends on the check box; the link with the focus looks hovered.
TEST_F(OpeningScreen, TabReachesEveryLinkInReadingOrderAndSkipsGreyedOnes) {
    Screen().SetItemEnabled(5, false);
    Screen().SetItemEnabled(13, false);
    Screen().Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Screen()));
    const QStringList expected = {"lblItem_0",  "lblItem_17", "lblItem_1",  "lblItem_2",
                                  "lblItem_3",  "lblItem_4",  "lblItem_6",  "lblItem_7",
                                  "lblItem_8",  "lblItem_9",  "lblItem_10", "lblItem_11",
                                  "lblItem_12", "lblItem_14", "lblItem_15", "chkNietWeergeven"};
    QStringList reached;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        reached << focus->objectName();
        const int item = expected[i].startsWith("lblItem_") ? expected[i].mid(8).toInt() : -1;
        if (item >= 0 && focus == Item(item)) {
            EXPECT_TRUE(IsHighlighted(item)) << item;
            ExpectOthersNormal(item);
        }
    }
    EXPECT_EQ(reached, expected);
    ExpectOthersNormal(-1); // the check box has the focus: no link looks hovered
}

// Enter and Space on the link with the focus do what a click on it does.
TEST_F(OpeningScreen, EnterOrSpaceOnALinkOpensItsDocument) {
    Screen().Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Screen()));
    // Qt has separate codes for the main Return key and the Enter key of the keypad, so both are
    // tried.
    const std::tuple<int, Qt::Key, const char*> cases[] = {
        {0, Qt::Key_Return, "PublicatieVEM.pdf"},
        {12, Qt::Key_Space, "ConversieVEM-ISCED.csv"},
        {4, Qt::Key_Enter, "Subniveau.csv"},
    };
    for (const auto& [item, key, name] : cases) {
        platform.openedDocuments.clear();
        Item(item)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Item(item), key);
        EXPECT_EQ(platform.openedDocuments, std::vector<QString>{Document(name)}) << item;
    }
    // Comes last because this link unloads the screen the other cases need.
    Item(15)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Item(15), Qt::Key_Return);
    ASSERT_NE(main->SearchWindow(), nullptr);
    EXPECT_FALSE(Screen().IsLoaded());
    EXPECT_TRUE(platform.messages.empty());
}

// A screen reader finds the links as links named by their captions, and pressing one
// does what a click does; a greyed link is reported unavailable and does nothing.
TEST_F(OpeningScreen, LinksAreAccessibleLinksThatCanBePressed) {
    Screen().SetItemEnabled(13, false);
    for (int i = 0; i < kOpeningsItems; ++i) {
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(Item(i));
        ASSERT_NE(link, nullptr) << i;
        EXPECT_EQ(link->text(QAccessible::Name), Item(i)->text()) << i;
        EXPECT_FALSE(link->text(QAccessible::Name).isEmpty()) << i;
        EXPECT_EQ(link->role(), i == 16 ? QAccessible::StaticText : QAccessible::Link) << i;
    }
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Item(13))->state().disabled);
    const auto press = [&](int i) {
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(Item(i))->actionInterface();
        ASSERT_NE(actions, nullptr) << i;
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction())) << i;
        actions->doAction(QAccessibleActionInterface::pressAction());
    };
    press(9);
    EXPECT_EQ(platform.openedDocuments, std::vector<QString>{Document("ISCEDVariabelen.csv")});
    press(13);
    EXPECT_EQ(platform.openedDocuments.size(), 1u);
    EXPECT_EQ(FromQt(QAccessible::queryAccessibleInterface(CheckBox())->text(QAccessible::Name)),
              CReadIniFile().OSCheckBoxCaption());
}
