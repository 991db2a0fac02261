/*
 * Alternates short waits with event processing until the work reports done; the platform's wait
 * first picks a window, then runs the same loop on it.
 */
#include "ui/PaintedWait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>

namespace {
constexpr std::chrono::milliseconds kFrame(15); // the longest that events wait meanwhile
}

PaintedWait::PaintedWait(QWidget& window, std::chrono::milliseconds pointerAfter)
    : mWindow(window)
    , mBegin(std::chrono::steady_clock::now())
    , mPointerAfter(pointerAfter) {}

void PaintedWait::Until(const std::function<bool(std::chrono::milliseconds wait)>& done) {
    while (!done(kFrame)) {
        // Time counts from construction: with a 500 ms limit, a second wait begun after 300 ms
        // shows the pointer about 200 ms in.
        if (!mPointer && std::chrono::steady_clock::now() - mBegin >= mPointerAfter)
            mPointer.emplace(mWindow);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void WaitPaintedOnActiveWindow(const std::function<bool(std::chrono::milliseconds wait)>& done) {
    QWidget* window = QApplication::activeWindow();
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (!window && shown->isVisible())
            window = shown;
    // With no window the loop runs no events; done does the waiting.
    if (window)
        PaintedWait(*window).Until(done);
    else
        while (!done(kFrame)) {
        }
}
