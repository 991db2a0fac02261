// Renders the README's screenshots: the opening screen, the search window in use, the
// coding window going through a survey's answers and the about box, each in the Fusion style's light palette
// and in a dark one, as PNG files in the folder named on the command line. Runs on the offscreen platform
// over a copy of the sample program folder, with per-user settings of its own; tools/screenshots.sh runs it.

#include "coding/frmCoderen.h"
#include "opening/frmAbout.h"
#include "opening/frmOpeningsScherm.h"
#include "rules/paths/ProgramFolder.h"
#include "search/frmZoeken.h"
#include "shell/Application.h"
#include "shell/MDIVEM.h"
#include "testsupport/Looks.h"
#include "ui/Globals.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

void Fail(const QString& what) {
    std::fprintf(stderr, "vem_screenshots: %s\n", qPrintable(what));
    std::exit(EXIT_FAILURE);
}

void CopyFolder(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(source, target))
            Fail("cannot copy " + source + " to " + target);
    }
}

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

void Save(QWidget& window, const QString& path) {
    Settle();
    if (!window.grab().save(path))
        Fail("cannot write " + path);
    std::printf("%s\n", qPrintable(path));
}

// The search window as a user leaves it: level 3 chosen, "bouw" searched, the third
// education selected, at 1280 x 800.
void FillSearchWindow(MDIVEM& frame) {
    frame.resize(1280, 800);
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame))
        Fail("the frame is not shown");
    frmZoeken& zoeken = frame.EnsureSearchWindow();
    Settle();
    QListWidget* niveaus = zoeken.lstNiveau;
    QTest::mouseClick(niveaus->viewport(), Qt::LeftButton, {},
                      niveaus->visualItemRect(niveaus->item(3)).center());
    zoeken.txtFilter->setText("bouw");
    QTest::keyClick(zoeken.txtFilter, Qt::Key_Return);
    Settle();
    QTreeView* lijst = zoeken.lvListView;
    const QModelIndex derde = lijst->model()->index(2, 0);
    if (!derde.isValid())
        Fail("the search found fewer than three educations");
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, lijst->visualRect(derde).center());
}

// The coding window as a coder works in it: a survey's answers (one of them five times)
// coded, a line to check current with its candidates, the groups of identical answers shown.
void FillCodingWindow(MDIVEM& frame) {
    frame.Menus().mnuCoderen->trigger();
    frmCoderen* coderen = frame.CodingWindow();
    if (!coderen)
        Fail("the coding window is not shown");
    coderen->resize(1280, 720);
    coderen->PasteLines(
        "havo\nmbo 4 ict\npsychologie wo\nleraar basisonderwijs\nmbo 4 ict\nhbo verpleegkunde\n"
        "MBO-4 ICT\nkok\nwo master farmacie\nmbo 4 ict\nbouwkunde hbo\nmbo 4 ict\n"
        "lerares basisschool\nvmbo techniek\nhavo\nkapper niveau 3\n");
    if (!QTest::qWaitFor(
            [&] {
                coderen->TakeCoded();
                return !coderen->IsCoding();
            },
            60000))
        Fail("the answers are not coded");
    coderen->chkGroepen->setChecked(true);
    coderen->SelectLine(2);
    if (!QTest::qWaitFor([&] { return !coderen->IsLookingUp(); }, 60000))
        Fail("the candidates are not found");
    coderen->tblRegels->setFocus();
}

// The windows in the current palette, each file name ending in suffix.
void RenderAll(const QString& folder, const QString& suffix) {
    gbAfsluiten = false;
    gbZoekvensterViaMenu = false;
    gbOpeningsschermTonen = true; // as at a start that shows it
    {
        MDIVEM frame;
        frmOpeningsScherm& opening = frame.Openingsscherm();
        opening.Show();
        Save(opening, folder + "/opening" + suffix + ".png");
        opening.close();
    }
    {
        MDIVEM frame;
        FillSearchWindow(frame);
        Save(frame, folder + "/zoekvenster" + suffix + ".png");
        frmAbout::Show(&frame);
        auto* about = frame.findChild<frmAbout*>("frmAbout");
        if (!about)
            Fail("the about box is not shown");
        Save(*about, folder + "/about" + suffix + ".png");
        about->close();
        FillCodingWindow(frame);
        Save(*frame.CodingWindow(), folder + "/coderen" + suffix + ".png");
        frame.CodingWindow()->close();
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vem_screenshots FOLDER\n");
        return EXIT_FAILURE;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    Application::Prepare(app);
    InstallQtPlatform();
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder))
        Fail("cannot make " + folder);
    QTemporaryDir programFolder;
    CopyFolder(VEM_SAMPLE_DIR, programFolder.path());
    SetProgramFolder(programFolder.path());
    {
        const ScopedLook light;
        RenderAll(folder, "");
    }
    {
        const QPalette dark = DarkPalette();
        const ScopedLook look(&dark);
        RenderAll(folder, "-dark");
    }
    return EXIT_SUCCESS;
}
