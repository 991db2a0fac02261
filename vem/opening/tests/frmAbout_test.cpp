/*
 * Tests the about box from outside: a test shows it for a parent widget, finds it and its parts by
 * object name and compares position, text or visibility. Texts come from VEM.ini in the copied
 * sample folder and the picture from its Programma folder, so some tests change those files to see
 * what the box makes of them. Closing hides the box at once but deletes it later, so the deferred
 * delete must be delivered before a test can see it gone.
 */
#include "SampleFolder.h"
#include "opening/frmAbout.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class About : public ::testing::Test {
protected:
    // Null while there is no box, as before the first Show or after an unload; Label may therefore
    // be used only while one exists.
    frmAbout* Box() const { return owner.findChild<frmAbout*>("frmAbout"); }
    QLabel* Label(const char* name) const { return Box()->findChild<QLabel*>(name); }

    // Lets a closed box go (it unloads itself when closed).
    static void Unload() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    SampleFolder folder;
    // Declared after folder, so it and the box it owns are destroyed while the sample folder is
    // still there.
    QWidget owner;
};

int UnitsToPixelsX(double units) {
    return TwipsToPixelsX(units * kAboutTwipsPerUnitX);
}

} // namespace

TEST_F(About, ShowsItsTextsInOneColumnInTheirOrder) {
    frmAbout::Show(&owner);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->windowTitle(), "Info over VEM");
    const char* rows[] = {"lbl1", "lblVersion", "lbl2", "lbl3", "lbl5", "lbl6", "lbl7", "lbl8"};
    // Lies above any visible position, so a first row at 0 passes too; from then on a row must
    // start strictly lower than the one before.
    int previousTop = -1;
    for (const char* row : rows) {
        EXPECT_EQ(Label(row)->x(), UnitsToPixelsX(1450)) << row;
        EXPECT_GT(Label(row)->y(), previousTop) << row;
        EXPECT_FALSE(Label(row)->text().isEmpty()) << row;
        previousTop = Label(row)->y();
    }
    EXPECT_EQ(Label("lblVersion")->text(), "Versie");
    EXPECT_EQ(Label("lbl1")->text(), "Classificatie van opleidingen (VEM)");
    EXPECT_EQ(Label("lbl8")->text(), "E-mail: classificaties@voorbeeld.nl");
    EXPECT_EQ(Label("lblDisclaimer3")->text(), "Overname met bronvermelding toegestaan.");
    EXPECT_FALSE(Label("imgInfo")->pixmap().isNull());
    EXPECT_EQ(Box()->width(), TwipsToPixelsX(5500));
}

TEST_F(About, DisclaimersStartAtThePictureAndOkFollowsTheFirstOne) {
    frmAbout::Show(&owner);
    const QLabel* first = Label("lblDisclaimer1");
    EXPECT_EQ(first->x(), Label("imgInfo")->x());
    const QPushButton* ok = Box()->findChild<QPushButton*>("cmdOK");
    // One pixel of play, because the gap is converted to pixels apart from the other two lengths
    // and rounding can then differ.
    EXPECT_NEAR(ok->x(), first->x() + first->width() + UnitsToPixelsX(200), 1);
    EXPECT_EQ(ok->y(), TwipsToPixelsY(4305));
    EXPECT_TRUE(ok->isDefault());
}

TEST_F(About, OneBoxHoweverOftenItIsAskedFor) {
    frmAbout::Show(&owner);
    frmAbout::Show(&owner);
    EXPECT_EQ(owner.findChildren<frmAbout*>().size(), 1);
    EXPECT_TRUE(Box()->isVisible());
    EXPECT_FALSE(Box()->isModal());
}

TEST_F(About, EnterEscapeAndOkCloseTheBox) {
    const auto closeWith = [](frmAbout& box, int how) {
        if (how == 0)
            QTest::keyClick(&box, Qt::Key_Return);
        else if (how == 1)
            QTest::keyClick(&box, Qt::Key_Escape);
        else
            box.findChild<QPushButton*>("cmdOK")->click();
    };
    for (int how : {0, 1, 2}) {
        frmAbout::Show(&owner);
        // Turns null when the box is deleted, where a plain pointer would dangle after Unload.
        QPointer<frmAbout> box = Box();
        closeWith(*box, how);
        EXPECT_FALSE(box->isVisible()) << how;
        Unload();
        EXPECT_TRUE(box.isNull()) << "unloaded " << how;
    }
    frmAbout::Show(&owner);
    EXPECT_TRUE(Box()->isVisible()) << "loaded again";
}

TEST_F(About, ReadsItsTextsAgainAtEveryActivation) {
    frmAbout::Show(&owner);
    folder.Set("ISLbl2", "Editie 2030/31");
    folder.Set("ISCaption", "Over het programma");
    // Sent directly, so the test does not depend on the desktop activating the window. The file
    // was changed after the first showing, so the new texts can only come from reading it again.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(Box(), &activate);
    EXPECT_EQ(Label("lbl2")->text(), "Editie 2030/31");
    EXPECT_EQ(Box()->windowTitle(), "Over het programma");
}

TEST_F(About, AMissingPictureLeavesTheBoxWithoutOne) {
    folder.Remove("Programma/info.png");
    frmAbout::Show(&owner);
    EXPECT_TRUE(Label("imgInfo")->pixmap().isNull());
    EXPECT_EQ(Label("lblDisclaimer1")->text(), "Aan de inhoud van deze applicatie") << "the set-up went on";
}

// A screen reader reads the box by its caption, its rows and its button.
TEST_F(About, TheBoxIsReadByItsCaptionRowsAndButton) {
    frmAbout::Show(&owner);
    ASSERT_NE(Box(), nullptr);
    const auto name = [](QObject* object) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        // An object without an accessible interface gives an empty name, which fails against the
        // texts expected below.
        return iface ? iface->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(name(Box()), Box()->windowTitle());
    for (const char* row : {"lbl1", "lblVersion", "lbl2", "lbl5", "lblDisclaimer1"})
        EXPECT_EQ(name(Label(row)), Label(row)->text()) << row;
    EXPECT_EQ(name(Box()->findChild<QPushButton*>("cmdOK")), "OK");
}
