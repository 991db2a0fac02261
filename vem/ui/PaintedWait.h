#pragma once

#include "rules/threads/WorkPool.h"
#include "ui/WaitCursor.h"

#include <chrono>
#include <functional>
#include <future>
#include <optional>

class QEvent;
class QObject;
class QWidget;

// Waits on the window's thread for work that runs on another, and keeps the windows painted
// meanwhile: the events other than user input run (paint, expose, timers), so that no second
// command can start inside the work. A wait that lasts longer than `pointerAfter` shows the
// wait pointer on the window from then until this object goes, so that what the command does
// after the wait still shows it.
class PaintedWait {
public:
    explicit PaintedWait(QWidget& window,
                         std::chrono::milliseconds pointerAfter = std::chrono::milliseconds(500));

    // `done(wait)` tells whether the work is done, waiting at most `wait` for it.
    void Until(const std::function<bool(std::chrono::milliseconds wait)>& done);

    // The same, but a newer action of the user ends the wait at once instead of waiting for
    // the work: a key press, click or text input that `isNewer` tells is one, or closing a
    // window. False then. Until the wait returns nothing the user does reaches a window;
    // what was done meanwhile is handled after it, in the order it came (a key held so
    // reaches its widget, not a shortcut).
    using IsNewerAction = std::function<bool(const QObject& receiver, const QEvent& event)>;
    bool UntilOrNewerAction(const std::function<bool(std::chrono::milliseconds wait)>& done,
                            const IsNewerAction& isNewer);

    template <class T> void For(const std::future<T>& work) {
        Until(
            [&](std::chrono::milliseconds wait) { return work.wait_for(wait) == std::future_status::ready; });
    }

    // Runs work on the worker pool and waits for it so; gives its result, or raises what it raised.
    template <class Work> auto Run(Work&& work) {
        return WorkPool::RunWhileWaiting(std::forward<Work>(work), [this](const auto& done) { Until(done); });
    }

private:
    QWidget& mWindow;
    std::chrono::steady_clock::time_point mBegin;
    std::chrono::milliseconds mPointerAfter;
    std::optional<WaitCursor> mPointer;
};

// The windows' wait for the platform (IPlatform::Wait): painted on the active window, or the
// first one shown when none is active; a plain wait when no window is shown.
void WaitPaintedOnActiveWindow(const std::function<bool(std::chrono::milliseconds wait)>& done);
