#pragma once

#include "rules/threads/WorkPool.h"

#include <QObject>
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <utility>

// Work that runs on the pool while the window goes on, as RunThen started it: its owner
// waits for it before the state the task reads goes.
class BackgroundWork {
public:
    BackgroundWork() = default;
    explicit BackgroundWork(std::shared_future<void> ran)
        : mRan(std::move(ran)) {}

    bool IsRunning() const {
        return mRan.valid() && mRan.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }
    // The task has ended (its callback may still be on its way).
    void Wait() const {
        if (mRan.valid())
            mRan.wait();
    }

private:
    std::shared_future<void> mRan;
};

namespace RunThenDetail {
// Runs task on the pool; the closure it gives back runs on the receiver's thread unless the
// receiver is gone by then.
BackgroundWork Run(QObject& receiver, std::function<std::function<void()>()> task);
} // namespace RunThenDetail

// Runs task off the calling thread and hands its result to done, or what it raised to
// failed, on the thread of receiver, from its event loop; neither is called once receiver
// is destroyed (nor, as long as its destructor runs no event loop, once that began). Called
// on receiver's thread.
template <class Task, class Done, class Failed>
BackgroundWork RunThen(QObject& receiver, Task task, Done done, Failed failed) {
    using Result = std::invoke_result_t<Task&>;
    auto work = [task = std::move(task), done = std::move(done),
                 failed = std::move(failed)]() mutable -> std::function<void()> {
        try {
            auto result = std::make_shared<Result>(task());
            return [done, result] {
                done(std::move(*result));
            };
        } catch (...) {
            return [failed, failure = std::current_exception()] {
                failed(failure);
            };
        }
    };
    return RunThenDetail::Run(receiver, std::move(work));
}
