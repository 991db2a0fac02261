#include "rules/threads/Parallel.h"
#include "rules/threads/WorkPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Work that may hang is waited for at most this long; a hung pool cannot be ended, so the
// test program ends there, failing.
void FinishesOrEnds(std::future<void>& work, const char* what) {
    if (work.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << what << " hangs";
        std::_Exit(1);
    }
    work.get();
}

// The sum 0 + 1 + ... + (count - 1), added up by a ParallelFor inside every item of an outer
// one, and as the pieces of a MakeInOrder inside every item too.
std::size_t NestedSum(std::size_t outer, std::size_t inner) {
    std::atomic<std::size_t> sum = 0;
    ParallelFor(outer, [&](std::size_t i) {
        ParallelFor(inner, [&](std::size_t j) { sum += i * inner + j; });
        std::string joined;
        MakeInOrder(
            inner, [](std::size_t j, std::string& out) { out = std::to_string(j % 10); },
            [&](std::string_view piece) { joined += piece; });
        if (joined.size() != inner)
            throw std::logic_error("pieces lost");
    });
    return sum;
}

std::size_t SumBelow(std::size_t n) {
    return n * (n - 1) / 2;
}

// Far more nested work than the pool has threads, from far more pool tasks at once: every
// caller works items itself, so none waits for a task that the busy pool never starts.
TEST(WorkPoolTest, NestedParallelWorkFromManyPoolTasksEnds) {
    std::future<void> all = std::async(std::launch::async, [] {
        std::vector<std::future<std::size_t>> tasks;
        for (std::size_t t = 0; t < 3 * WorkPool::MaxThreads(); ++t)
            tasks.push_back(WorkPool::Async([] { return NestedSum(16, 64); }));
        for (auto& task : tasks)
            EXPECT_EQ(task.get(), SumBelow(16 * 64));
    });
    FinishesOrEnds(all, "nested work on the pool");
    EXPECT_LE(WorkPool::StartedThreads(), WorkPool::MaxThreads());
}

// A failure inside nested work comes back to the outer caller, and the pool goes on.
TEST(WorkPoolTest, AFailureInNestedWorkReachesTheCaller) {
    std::future<void> run = std::async(std::launch::async, [] {
        EXPECT_THROW(ParallelFor(8,
                                 [](std::size_t i) {
                                     ParallelFor(8, [&](std::size_t j) {
                                         if (i == 5 && j == 3)
                                             throw std::runtime_error("item 5.3");
                                     });
                                 }),
                     std::runtime_error);
        EXPECT_EQ(NestedSum(4, 8), SumBelow(32));
    });
    FinishesOrEnds(run, "failing nested work");
}

// A group's tasks that have not started when it closes never run: what they would read may
// be gone by then.
TEST(WorkPoolTest, AClosedGroupStartsNoMoreTasks) {
    std::atomic<int> started = 0;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    {
        WorkPool::TaskGroup group;
        ASSERT_TRUE(group.Post([&] {
            ++started;
            released.wait();
        }));
        while (started == 0)
            std::this_thread::yield();
        // Every pool thread is kept busy, so that the next tasks wait in the pool's queue.
        std::vector<std::future<void>> busy;
        for (std::size_t t = 0; t < WorkPool::MaxThreads(); ++t)
            busy.push_back(WorkPool::Async([&] { released.wait(); }));
        for (int t = 0; t < 4; ++t)
            group.Post([&] { ++started; });
        std::thread releaser([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200)); // Close has begun by then
            release.set_value();
        });
        group.Close(); // waits for the first task, which waits for the release
        releaser.join();
        for (auto& b : busy)
            b.get();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(started.load(), 1);
}

// Where the system starts no thread, the work is done on the calling thread, in full.
TEST(WorkPoolTest, WithoutThreadsTheCallerDoesTheWork) {
    if (WorkPool::StartedThreads() > 0)
        GTEST_SKIP() << "the pool has threads already (run this test by itself)";
    WorkPool::RefuseNewThreadsForTesting(true);
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> elsewhere = false;
    ParallelFor(100, [&](std::size_t) { elsewhere = elsewhere || std::this_thread::get_id() != caller; });
    std::string taken;
    MakeInOrder(
        50,
        [&](std::size_t i, std::string& out) {
            elsewhere = elsewhere || std::this_thread::get_id() != caller;
            out = std::to_string(i) + ",";
        },
        [&](std::string_view piece) { taken += piece; });
    const std::thread::id ranOn = WorkPool::Async([] { return std::this_thread::get_id(); }).get();
    WorkPool::TaskGroup group;
    const bool posted = group.Post([] {});
    WorkPool::RefuseNewThreadsForTesting(false);

    EXPECT_FALSE(elsewhere.load());
    std::string expected;
    for (int i = 0; i < 50; ++i)
        expected += std::to_string(i) + ",";
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(ranOn, caller);
    EXPECT_FALSE(posted) << "a group says it took no task, so that its poster does it";
    EXPECT_EQ(WorkPool::StartedThreads(), 0u);
}

} // namespace
