#include "ui/PaintedWait.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Tells what the wait pointer was each time the window painted.
class Window : public QWidget {
public:
    std::atomic<int> paints{0};
    bool waitPointerWhilePainting = false;

protected:
    void paintEvent(QPaintEvent*) override {
        waitPointerWhilePainting = cursor().shape() == Qt::WaitCursor;
        ++paints;
    }
};

// Work on a thread that ends once the window has painted while it ran (or after a long while,
// so that a window that never paints fails the test instead of hanging it).
std::future<int> WorkUntilPainted(const Window& window) {
    const int before = window.paints;
    return std::async(std::launch::async, [&window, before] {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (window.paints == before && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(1ms);
        return 42;
    });
}

TEST(PaintedWait, TheWindowPaintsWhileTheWorkRunsWithTheWaitPointerAfterItsTimeUntilTheWaitGoes) {
    struct Case {
        std::chrono::milliseconds pointerAfter;
        bool waitPointer;
    };
    for (const Case& c : {Case{0ms, true}, Case{1h, false}}) {
        Window window;
        window.resize(100, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        std::future<int> work = WorkUntilPainted(window);
        const int paints = window.paints;
        {
            PaintedWait wait(window, c.pointerAfter);
            window.update();
            wait.For(work);
            ASSERT_EQ(work.wait_for(0s), std::future_status::ready);
            EXPECT_GT(window.paints, paints) << "no paint while the work ran";
            EXPECT_EQ(window.waitPointerWhilePainting, c.waitPointer) << c.pointerAfter.count();
            EXPECT_EQ(window.cursor().shape() == Qt::WaitCursor, c.waitPointer) << "after the work";
        }
        EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor) << "the window's own pointer is back";
        EXPECT_EQ(work.get(), 42);
    }
}

} // namespace

namespace {

// A line edit that writes down the keys it was given, and a window that holds it.
struct TypingWindow {
    TypingWindow() {
        box = new QLineEdit(&window);
        window.show();
        box->setFocus();
    }
    QWidget window;
    QLineEdit* box = nullptr;
};

bool IsLetterA(const QObject&, const QEvent& event) {
    return event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).key() == Qt::Key_A;
}

} // namespace

// Input that comes during the wait reaches no widget before the wait ends; a newer action
// ends it at once (the work need not be done), and what came is handled after, in order.
TEST(PaintedWait, ANewerActionEndsTheWaitAndWhatCameIsHandledAfterItInOrder) {
    TypingWindow w;
    const struct {
        const char* name;
        QString typed;
        bool workEnds; // the work is done after the typing was handled by the wait
        bool waitedToTheEnd;
    } cases[] = {
        {"other keys wait for the work", "xy", true, true},
        {"a newer action wins", "xay", false, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        w.box->clear();
        bool typedAll = false;
        QTimer::singleShot(0, w.box, [&] {
            QTest::keyClicks(w.box, row.typed);
            typedAll = true;
        });
        PaintedWait wait(w.window);
        QString seenDuringTheWait;
        const bool ended = wait.UntilOrNewerAction(
            [&](std::chrono::milliseconds) {
                seenDuringTheWait += w.box->text();
                return typedAll && row.workEnds;
            },
            IsLetterA);
        EXPECT_EQ(ended, row.waitedToTheEnd);
        EXPECT_EQ(seenDuringTheWait, QString());
        EXPECT_EQ(w.box->text(), QString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.box->text() == row.typed; }, 5000))
            << w.box->text().toStdString();
    }
}

// Closing a window during the wait is an action: the wait ends, and the window closes after it.
TEST(PaintedWait, ClosingAWindowDuringTheWaitClosesItAfterTheWait) {
    TypingWindow w;
    QTimer::singleShot(0, &w.window,
                       [&] { w.window.windowHandle()->close(); }); // as the window system closes it
    bool visibleDuringTheWait = true;
    PaintedWait wait(w.window);
    EXPECT_FALSE(wait.UntilOrNewerAction(
        [&](std::chrono::milliseconds) {
            visibleDuringTheWait = visibleDuringTheWait && w.window.isVisible();
            return false;
        },
        IsLetterA));
    EXPECT_TRUE(visibleDuringTheWait);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.window.isVisible(); }, 5000));
}

// The platform's wait shows its pointer on a window the user sees: when the active window
// has been hidden, on the one still shown.
TEST(PaintedWait, ThePlatformsWaitPointerGoesOnTheShownWindowWhenTheActiveOneIsHidden) {
    QWidget hidden;
    QWidget shown;
    hidden.show();
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hidden));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    QApplication::setActiveWindow(&hidden);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &hidden; }, 5000));
    hidden.hide();
    bool onShown = false;
    bool onHidden = false;
    const auto end = std::chrono::steady_clock::now() + 5s;
    WaitPaintedOnActiveWindow([&](std::chrono::milliseconds) {
        onShown = shown.cursor().shape() == Qt::WaitCursor;
        onHidden = onHidden || hidden.cursor().shape() == Qt::WaitCursor;
        return onShown || std::chrono::steady_clock::now() > end;
    });
    EXPECT_TRUE(onShown);
    EXPECT_FALSE(onHidden);
    EXPECT_EQ(shown.cursor().shape(), Qt::ArrowCursor) << "the window's own pointer is back";
}
