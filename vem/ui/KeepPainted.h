#pragma once

#include <chrono>
#include <functional>
#include <future>

class QWidget;

// Waits on the window's thread for work that runs on another, and keeps the windows painted
// meanwhile: the events other than user input run (paint, expose, timers), so that no second
// command can start inside the work. Work that takes longer than `pointerAfter` shows the
// wait pointer on `window` from then until it is done.
//
// `done(wait)` tells whether the work is done, waiting at most `wait` for it.
void WaitKeepingPainted(QWidget& window, const std::function<bool(std::chrono::milliseconds wait)>& done,
                        std::chrono::milliseconds pointerAfter = std::chrono::milliseconds(500));

template <class T>
void WaitKeepingPainted(QWidget& window, const std::future<T>& work,
                        std::chrono::milliseconds pointerAfter = std::chrono::milliseconds(500)) {
    WaitKeepingPainted(
        window, [&](std::chrono::milliseconds wait) { return work.wait_for(wait) == std::future_status::ready; },
        pointerAfter);
}
