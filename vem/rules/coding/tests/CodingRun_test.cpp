#include "rules/coding/CodingRun.h"

#include "rules/classification/tests/FixtureClassification.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

namespace {

// A worker held with a batch coded but not handed over: the run counts none of it, and
// once the worker goes on, the run that says it is done gives every line in one Take. The
// window ends a run on that word, so a line counted before it can be taken would be lost.
TEST(CodingRun, ALineCountsAsFinishedOnlyOnceItCanBeTaken) {
    FixtureClassification fixture;
    const Classification c = fixture.Load();
    std::vector<Coding::CodingRun::Job> werk;
    for (size_t i = 0; i < 40; ++i)
        werk.push_back({i, i % 2 ? "bouwkunde" : "machinist"});

    std::promise<void> vastgehouden;
    std::promise<void> doorgaan;
    const std::shared_future<void> mogen = doorgaan.get_future().share();
    std::once_flag eerste;
    Coding::CodingRun run(c, werk, 80, Coding::DecisionLevel::Code, 1, [&] {
        std::call_once(eerste, [&] {
            vastgehouden.set_value();
            mogen.wait();
        });
    });
    vastgehouden.get_future().wait();
    EXPECT_EQ(run.Finished(), 0u);
    EXPECT_FALSE(run.IsDone());
    EXPECT_TRUE(run.Take().empty());

    doorgaan.set_value();
    size_t genomen = 0;
    while (!run.IsDone())
        genomen += run.Take().size();
    genomen += run.Take().size();
    EXPECT_EQ(genomen, werk.size());
}

// Every batch handed over brings a word of it, with workers on the pool and with the run
// coded on the calling thread (no thread to spare): who takes the lines on that word
// instead of asking from time to time misses none.
TEST(CodingRun, EveryBatchHandedOverIsToldOf) {
    FixtureClassification fixture;
    const Classification c = fixture.Load();
    std::vector<Coding::CodingRun::Job> werk;
    for (size_t i = 0; i < 40; ++i) // three batches of at most 16
        werk.push_back({i, i % 2 ? "bouwkunde" : "machinist"});

    for (const bool refuseThreads : {false, true}) {
        SCOPED_TRACE(refuseThreads);
        WorkPool::RefuseNewThreadsForTesting(refuseThreads);
        std::atomic<size_t> words = 0;
        Coding::CodingRun run(c, werk, 80, Coding::DecisionLevel::Code, 2, {}, [&] { ++words; });
        while (!run.IsDone())
            std::this_thread::yield();
        run.Stop(); // the last word is told once the workers end
        WorkPool::RefuseNewThreadsForTesting(false);
        EXPECT_EQ(words, 3u);
        EXPECT_EQ(run.Take().size(), werk.size());
    }
}

} // namespace
