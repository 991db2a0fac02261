#include "rules/platform/Platform.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The descriptions already contain their patterns, as the platform allows. The last field, the
// folder, is filled in by the test that opens the dialog.
const SaveDialogRequest kRequest{"Opslaan van geselecteerde records",
                                 {{"Text (*.txt)", "*.txt"}, {"CSV (*.csv)", "*.csv"}},
                                 ".txt",
                                 "VEM-selectie",
                                 ""};

TEST(SaveDialog, ANameWithoutExtensionTakesThatOfTheChosenType) {
    const struct {
        const char* path; // UTF-8
        const char* pattern;
        const char* chosen;
    } cases[] = {
        {"/d/sel", "*.csv", "/d/sel.csv"},
        {"/d/sel", "*.txt", "/d/sel.txt"},
        {"/d/sel", "", "/d/sel.txt"},
        {"/d/sel.lijst", "*.csv", "/d/sel.lijst"},
        {"/d/sel.txt", "*.csv", "/d/sel.txt"},
        {"/a.b/sel", "*.csv", "/a.b/sel.csv"},
        {"/d/\u0141\u00F3d\u017A \u03A9", "*.csv", "/d/\u0141\u00F3d\u017A \u03A9.csv"},
    };
    // An extension already typed stays, even an unknown one or one of another type: "sel.txt" is
    // kept under "*.csv". A dot in a folder's name does not count, so "/a.b/sel" does get ".csv",
    // and an empty pattern leads to the default ".txt".
    for (const auto& c : cases)
        EXPECT_EQ(WithTypeExtension(QString::fromUtf8(c.path), c.pattern, ".txt"),
                  QString::fromUtf8(c.chosen))
            << c.path << " " << c.pattern;
}

// The desktop's own dialog: a name typed there arrives exactly as typed, with the chosen
// type's extension.
TEST(SaveDialog, TheDialogReturnsTheTypedNameWithTheChosenType) {
    QTemporaryDir dir;
    const struct {
        const char* typed; // UTF-8
        int type;
        const char* chosen;
    } cases[] = {
        {"sel", 1, "sel.csv"},
        {"sel", 0, "sel.txt"},
        {"\u0141\u00F3d\u017A \u03A9", 1, "\u0141\u00F3d\u017A \u03A9.csv"},
        {"\u65E5\u672C.txt", 1, "\u65E5\u672C.txt"},
    };
    for (const auto& c : cases) {
        SaveDialogRequest request = kRequest;
        request.initialFolder = dir.path();
        // Capturing by reference works because SaveFileName returns only after the dialog has
        // closed, while `c` is still there.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // The types stand in the order of the request: 0 is text, 1 is CSV.
            dialog->selectNameFilter(dialog->nameFilters().at(c.type));
            // The object name of the name field in Qt's own dialog; a native dialog has no such
            // child to find.
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            // Replaces the proposed "VEM-selectie"; Return then accepts the dialog.
            name->setText(QString::fromUtf8(c.typed));
            QTest::keyClick(name, Qt::Key_Return);
        });
        EXPECT_EQ(Platform().SaveFileName(request), dir.filePath(QString::fromUtf8(c.chosen))) << c.typed;
    }
}

} // namespace

namespace {

// The folder dialog shows folders only, under its title, and returns the folder typed;
// cancelled, nothing.
TEST(FolderDialog, TheDialogReturnsTheChosenFolder) {
    QTemporaryDir dir;
    // The dialog accepts only a folder that exists. The space and the accents test that the name
    // comes back unchanged.
    QDir(dir.path()).mkdir(QString::fromUtf8("editie \u00E9\u00E9n"));
    QString titel;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Kept here because the dialog is gone once FolderName returns.
        titel = dialog->windowTitle();
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromUtf8("editie \u00E9\u00E9n"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_EQ(Platform().FolderName({"Map van de andere editie kiezen", dir.path()}),
              dir.filePath(QString::fromUtf8("editie \u00E9\u00E9n")));
    EXPECT_EQ(titel, "Map van de andere editie kiezen");
    // Closing a dialog rejects it, the same as cancelling.
    QTimer::singleShot(0, [&] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(Platform().FolderName({"Map van de andere editie kiezen", dir.path()}), std::nullopt);
}

} // namespace

namespace {

// The sample dialog offers the size and seed it is given, keeps the size within 1 to the
// number of lines, returns what the user typed; cancelled, nothing.
TEST(SampleDialog, TheDialogReturnsTheChosenSizeAndSeed) {
    int meest = 0, aangeboden = 0, zaad = 0;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* aantal = dialog->findChild<QSpinBox*>("spnSteekproefAantal");
        auto* zaadVak = dialog->findChild<QSpinBox*>("spnSteekproefZaad");
        ASSERT_TRUE(aantal && zaadVak);
        meest = aantal->maximum();
        aangeboden = aantal->value();
        zaad = zaadVak->value();
        aantal->setValue(12);
        zaadVak->setValue(4711);
        QTest::keyClick(zaadVak, Qt::Key_Return);
    });
    const std::optional<SampleChoice> keuze = Platform().SampleChoiceFor({30, 30, 815});
    ASSERT_TRUE(keuze);
    EXPECT_EQ(keuze->size, 12u);
    EXPECT_EQ(keuze->seed, 4711u);
    EXPECT_EQ(meest, 30);
    EXPECT_EQ(aangeboden, 30);
    EXPECT_EQ(zaad, 815);
    QTimer::singleShot(0, [&] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(Platform().SampleChoiceFor({30, 30, 815}), std::nullopt);
}

} // namespace

namespace {

// The column dialog lists each column's name beside its first value with the offered one
// chosen, and returns the row the user picks; cancelled, nothing.
TEST(AnswerColumnDialog, TheDialogReturnsTheChosenColumn) {
    QStringList rijen;
    int aangeboden = -1;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* lijst = dialog->findChild<QTreeWidget*>("lstAntwoordKolommen");
        auto* knoppen = dialog->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(lijst && knoppen);
        for (int i = 0; i < lijst->topLevelItemCount(); ++i)
            rijen << lijst->topLevelItem(i)->text(0) + '=' + lijst->topLevelItem(i)->text(1);
        aangeboden = lijst->indexOfTopLevelItem(lijst->currentItem());
        lijst->setCurrentItem(lijst->topLevelItem(2));
        knoppen->button(QDialogButtonBox::Ok)->click();
    });
    const AnswerColumnRequest vraag{{"respondent", "leeftijd", "opleiding"}, {"R1", "34", "havo"}, 1};
    EXPECT_EQ(Platform().AnswerColumnFor(vraag), std::optional<size_t>(2));
    EXPECT_EQ(rijen, (QStringList{"respondent=R1", "leeftijd=34", "opleiding=havo"}));
    EXPECT_EQ(aangeboden, 1);
    QTimer::singleShot(0, [&] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(Platform().AnswerColumnFor(vraag), std::nullopt);
}

} // namespace
