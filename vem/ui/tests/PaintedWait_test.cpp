#include "ui/PaintedWait.h"

#include <QTest>
#include <QWidget>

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
