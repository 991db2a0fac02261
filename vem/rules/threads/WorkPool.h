#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

// The process's one pool of worker threads, for every piece of work that runs beside the
// calling thread. Threads are started as work comes and kept for the next; a thread that
// cannot start ends nothing: the work then runs on the calling thread.
namespace WorkPool {

// Tasks handed to the pool together and waited for together, so that a task that reads its
// poster's state never outlives it. A task may itself post and wait (a nested ParallelFor):
// the one who waits never waits for a task that has not started, so no wait hangs on a pool
// that is busy.
class TaskGroup {
public:
    TaskGroup();
    ~TaskGroup(); // Close
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;

    // Runs task on a pool thread, once one is free; false when no pool thread could start:
    // then it never runs, and the caller does that work itself. task must not throw.
    bool Post(std::function<void()> task);
    // Drops the tasks that have not started and waits for those that run. Nothing posted
    // after it runs.
    void Close();

private:
    struct State;
    std::shared_ptr<State> mState;
};

// Runs task on a pool thread, by itself (no group); false when no pool thread could start.
// task must not throw.
bool Post(std::function<void()> task);

// Runs work on a pool thread and gives its result (or its failure) through the future,
// which does not wait when it goes: who needs the work done waits for it. When no pool
// thread can start, the work runs on the calling thread before this returns.
template <class Work> auto Async(Work&& work) -> std::future<std::invoke_result_t<std::decay_t<Work>&>> {
    using Result = std::invoke_result_t<std::decay_t<Work>&>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::forward<Work>(work));
    std::future<Result> result = task->get_future();
    if (!Post([task] { (*task)(); }))
        (*task)();
    return result;
}

// Runs work on a pool thread while wait(done) waits for it on the calling thread, as long as
// done(limit), which waits at most limit for the work, tells it is not done; gives what work
// returns, or raises what it raised.
template <class Work, class Wait> auto RunWhileWaiting(Work&& work, const Wait& wait) {
    auto result = Async(std::forward<Work>(work));
    const std::function<bool(std::chrono::milliseconds)> done = [&result](std::chrono::milliseconds limit) {
        return result.wait_for(limit) == std::future_status::ready;
    };
    wait(done);
    return result.get();
}

// The machine's processors (at least 1): the one rule every thread count starts from.
std::size_t Cores();

// How many pool threads run at most, and how many have been started so far (for tests).
std::size_t MaxThreads();
std::size_t StartedThreads();

// Tests: from now on no new pool thread can start, as when the system refuses threads
// (threads already started go on). false puts it back.
void RefuseNewThreadsForTesting(bool refuse);

} // namespace WorkPool
