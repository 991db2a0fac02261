#include "opening/frmAbout.h"
#include "search/frmZoeken.h"
#include "shell/Application.h"
#include "shell/MDIVEM.h"
#include "shell/tests/FreshStart.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

// Test failures show texts as texts.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

QImage At32(const QIcon& icon) {
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// What a window shows where it has no icon: Qt's logo (a sub-window's title and the menu
// bar show it in place of a null icon).
QImage QtsDefaultIcon() {
    return At32(QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton));
}

// An MDIIcon picture that looks like no other icon.
QImage RedPicture() {
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    return picture;
}

void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class Desktop : public testing::Test {
protected:
    void SetUp() override { FreshStart(folder); }
    void TearDown() override {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    TempProgramFolder folder;
    RecordingPlatform platform;
};

// Every window of the program, and a message box and a save dialog, show the frame's icon
// (the MDIIcon picture, or the program's own) unless they name their own; none shows Qt's.
TEST_F(Desktop, EveryWindowAndBoxShowsTheProgramsIconAndNeverQts) {
    const struct {
        const char* mdiIcon;
        QImage expected;
    } cases[] = {
        {"rood.png", RedPicture()},
        {"", At32(Application::ProgramIcon())},
    };
    ASSERT_FALSE(cases[1].expected.isNull()) << "the program's icon is not among its resources";
    ASSERT_NE(cases[1].expected, QtsDefaultIcon());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mdiIcon);
        FreshStart(folder);
        QFile ini(folder.Full("VEM.ini"));
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        QByteArray settings = ini.readAll();
        ini.close();
        ASSERT_TRUE(RedPicture().save(folder.Full("Programma/rood.png")));
        settings.replace(QByteArray("MDIIcon=vem.ico"), QByteArray("MDIIcon=") + c.mdiIcon);
        folder.Write("VEM.ini", settings.toStdString());

        MDIVEM frame;
        ASSERT_TRUE(frame.Start());
        Settle();
        ASSERT_NE(frame.SearchWindow(), nullptr);
        frame.Menus().mnuInfo->trigger();
        Settle();
        QMessageBox box(QMessageBox::Information, "VEMAPP", "tekst", QMessageBox::Ok);
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);

        std::vector<QWidget*> windows = {&frame, &box, &dialog};
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<frmAbout*>(widget))
                windows.push_back(widget);
        ASSERT_EQ(windows.size(), 4u) << "the about box is open";
        for (QWidget* window : windows)
            EXPECT_EQ(At32(window->windowIcon()), c.expected.scaled(32, 32))
                << window->metaObject()->className();

        // The search window names its icon when it is not maximised and clears it when it is;
        // the opening screen names its own. Qt's logo is never shown.
        const auto noneShowsQtsIcon = [&](const char* when) {
            std::vector<QWidget*> shown = {frame.SearchWindow() ? frame.SearchWindow()->parentWidget()
                                                                : nullptr};
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->isVisible())
                    shown.push_back(widget);
            for (QWidget* window : shown)
                if (window) {
                    EXPECT_FALSE(window->windowIcon().isNull())
                        << when << ": " << window->metaObject()->className();
                    EXPECT_NE(At32(window->windowIcon()), QtsDefaultIcon())
                        << when << ": " << window->metaObject()->className();
                }
        };
        noneShowsQtsIcon("at the start");
        QWidget* zoekvenster = frame.SearchWindow()->parentWidget();
        zoekvenster->showNormal();
        Settle();
        noneShowsQtsIcon("search window restored");
        zoekvenster->showMaximized();
        Settle();
        noneShowsQtsIcon("search window maximised");
        frame.Menus().mnuNaarOpeningsScherm->trigger();
        Settle();
        noneShowsQtsIcon("opening screen shown");
        frame.close();
        Settle();
    }
}

// Qt's standard buttons and the save dialog read Dutch with Qt's Dutch translation, and
// stay English where it cannot be found.
TEST_F(Desktop, StandardButtonsReadDutchWithQtsTranslationAndEnglishWithout) {
    QTemporaryDir empty;
    const struct {
        QString folder;
        bool found;
        QString yes, no, save, fileName;
    } cases[] = {
        {Application::QtTranslationsFolder(), true, "&Ja", "&Nee", "Op&slaan", "Bestands&naam:"},
        {empty.path(), false, "&Yes", "&No", "&Save", "File &name:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        EXPECT_EQ(Application::InstallQtTranslation(*qApp, c.folder), c.found)
            << "qtbase_nl.qm: scripts/setup.sh installs it with qt6-translations-l10n";
        QMessageBox box(QMessageBox::Question, "VEMAPP", "tekst", QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), c.yes);
        EXPECT_EQ(box.button(QMessageBox::No)->text(), c.no);
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
        ASSERT_NE(buttons, nullptr);
        EXPECT_EQ(buttons->button(QDialogButtonBox::Save)->text(), c.save);
        auto* label = dialog.findChild<QLabel*>("fileNameLabel");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.fileName);
        TearDown();
    }
}

} // namespace
