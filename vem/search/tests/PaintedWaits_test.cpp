#include "search/frmZoeken.h"

#include "models/EducationsModel.h"
#include "rules/settings/Options.h"
#include "rules/threads/WorkPool.h"
#include "shell/MDIVEM.h"
#include "testsupport/PaintCount.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"
#include "ui/PaintedWait.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

// The windows over a copy of the sample, asked to repaint every few milliseconds: a wait
// that keeps them painted lets those paints through, one that blocks lets none. At `sampleAt`
// into the command the window's pointer is noted, and at `releaseAt` what the command waits
// for is let go.
class PaintedWaitsTest : public ::testing::Test {
protected:
    static constexpr int sampleAt = 700;
    static constexpr int releaseAt = 900;

    PaintedWaitsTest() {
        QSettings("VEM", "VEM").clear();
        folder.CopyFrom(VEM_SAMPLE_DIR);
        main.resize(1280, 800);
        main.show();
        zoeken = &main.EnsureSearchWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        zoeken->WaitForBackgroundWork();
        platform.waiter = WaitPaintedOnActiveWindow;
        repaint.setInterval(10);
        QObject::connect(&repaint, &QTimer::timeout, [this] { zoeken->lvListView->viewport()->update(); });
    }
    ~PaintedWaitsTest() override { QSettings("VEM", "VEM").clear(); }

    // Runs command with the repaints going, noting the pointer of `pointed` and then calling
    // release from the event loop (or after the command, when no event ran during it); the
    // paints of the list during the command.
    int PaintsDuring(QWidget& pointed, const std::function<void()>& release,
                     const std::function<void()>& command) {
        QObject timers; // what did not fire during the command goes with it
        bool released = false;
        QTimer::singleShot(sampleAt, &timers, [&] { pointerDuring = pointed.cursor().shape(); });
        QTimer::singleShot(releaseAt, &timers, [&] {
            released = true;
            release();
        });
        PaintCount count(*zoeken->lvListView->viewport());
        repaint.start();
        command();
        repaint.stop();
        if (!released)
            release();
        return count.paints;
    }

    const EducationsModel& Model() const {
        return *static_cast<EducationsModel*>(zoeken->lvListView->model());
    }

    TempProgramFolder folder;
    RecordingPlatform platform;
    MDIVEM main;
    frmZoeken* zoeken = nullptr;
    QTimer repaint;
    Qt::CursorShape pointerDuring = Qt::ArrowCursor;
};

// A save over a file that another writer holds waits for it with the windows painted and
// the wait pointer shown, and writes once the other writer lets go: the list as it was when
// the save began, though text typed meanwhile (search while typing) asks for another fill.
TEST_F(PaintedWaitsTest, AnExportWaitingForALockedFileKeepsTheWindowsPainted) {
    main.SetOption(Option::SearchWhileTyping, true);
    zoeken->txtFilter->setText("leraar");
    QTest::keyClick(zoeken->txtFilter, Qt::Key_Return);
    ASSERT_GT(Model().RowCount(), 0);
    const QString eerst = folder.Full("eerst.txt");
    platform.saveAnswers.push_back(eerst);
    main.findChild<QAction*>("mnuOpslaanSelectie")->trigger();
    const QString pad = folder.Full("lijst.txt");
    {
        QFile oud(pad);
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        oud.write("oud\r\n");
    }
    const int ander = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(ander, 0);
    ASSERT_EQ(::flock(ander, LOCK_EX), 0);
    platform.saveAnswers.push_back(pad); // the question to overwrite is answered Yes
    QObject typen;
    QTimer::singleShot(100, &typen, [&] { QTest::keyClicks(zoeken->txtFilter, "kok"); });

    const int paints = PaintsDuring(
        main, [&] { ::close(ander); }, [&] { main.findChild<QAction*>("mnuOpslaanSelectie")->trigger(); });

    EXPECT_GE(paints, 10) << "the list painted while the save waited";
    EXPECT_EQ(pointerDuring, Qt::WaitCursor);
    EXPECT_NE(main.cursor().shape(), Qt::WaitCursor) << "the pointer is back after the save";
    EXPECT_GE(platform.waits, 1);
    EXPECT_EQ(zoeken->txtFilter->text(), "leraarkok") << "typed during the wait";
    auto inhoud = [](const QString& bestand) {
        QFile f(bestand);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(onleesbaar)");
    };
    EXPECT_EQ(inhoud(pad), inhoud(eerst)) << "the list as it was when the save began";
    EXPECT_TRUE(zoeken->StatusText2().startsWith("Opgeslagen: ")) << zoeken->StatusText2().toStdString();
}

// A fill that takes long (here: the worker pool is busy with other work until the release)
// keeps the window painted, with the wait pointer, and then shows its rows: the exact fill,
// and the first ranked fill, which makes the matching index.
TEST_F(PaintedWaitsTest, ASlowFillKeepsTheWindowPainted) {
    for (const bool gelijkenis : {false, true}) {
        main.SetOption(Option::SimilaritySearch, gelijkenis);
        std::promise<void> vrij;
        std::shared_future<void> vrijGegeven = vrij.get_future().share();
        std::vector<std::future<void>> bezig;
        for (std::size_t t = 0; t < WorkPool::MaxThreads(); ++t)
            bezig.push_back(WorkPool::Async([vrijGegeven] { vrijGegeven.wait(); }));
        zoeken->txtFilter->setText(gelijkenis ? "leraar basisonderwjs" : "leraar");

        const int paints = PaintsDuring(
            *zoeken, [&] { vrij.set_value(); }, [&] { QTest::keyClick(zoeken->txtFilter, Qt::Key_Return); });

        EXPECT_GE(paints, 10) << "the list painted while the fill waited; similarity: " << gelijkenis;
        EXPECT_EQ(pointerDuring, Qt::WaitCursor) << gelijkenis;
        EXPECT_NE(zoeken->cursor().shape(), Qt::WaitCursor) << gelijkenis;
        EXPECT_GT(Model().RowCount(), 0) << gelijkenis;
        EXPECT_FALSE(Model().IsNoResult()) << gelijkenis;
        for (auto& b : bezig)
            b.get();
    }
}

} // namespace
