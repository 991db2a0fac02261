/*
 * Alternates short waits for the work with rounds of event processing, and adds the wait pointer
 * once the time limit has passed.
 */
#include "ui/KeepPainted.h"

#include "ui/WaitCursor.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <optional>

namespace {
constexpr std::chrono::milliseconds kFrame(15); // the longest that events wait meanwhile
}

void WaitKeepingPainted(QWidget& window, const std::function<bool(std::chrono::milliseconds wait)>& done,
                        std::chrono::milliseconds pointerAfter) {
    const auto begin = std::chrono::steady_clock::now();
    std::optional<WaitCursor> pointer;
    while (!done(kFrame)) {
        // With a limit of 500 ms, work done after 300 ms never shows it.
        if (!pointer && std::chrono::steady_clock::now() - begin >= pointerAfter)
            pointer.emplace(window);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}
