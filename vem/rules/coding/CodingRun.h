#pragma once

#include "rules/coding/CodingTable.h"
#include "rules/coding/DecisionLevel.h"
#include "rules/threads/WorkPool.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// Coding many answers on the worker pool while the window goes on: the lines are taken in
// their order, a few at a time, so that the first ones are done first; what is done is
// collected until the window takes it.
namespace Coding {

class CodingRun {
public:
    // One line to code: its place in the window's table and its text.
    struct Job {
        size_t plek;
        std::string antwoord;
    };
    struct Done {
        size_t plek;
        CodedLine regel; // opleiding, score, tweede and status as the engine coded them
    };

    // Called by a worker with a batch of lines coded, before it hands them over (a test holds
    // a worker there to see the run between two batches).
    using HandOverHook = std::function<void()>;
    // Called by a worker (or the constructor's thread) each time Take has more to give: who
    // shows the run takes the lines then, instead of asking from time to time.
    using HandedOverHook = std::function<void()>;

    // Starts coding at once (on the calling thread, before this returns, when the pool has no
    // thread for it), at the threshold and the level. The classification (and its matching
    // index) must outlive the run.
    CodingRun(const Classification& c, std::vector<Job> werk, int32_t drempel, DecisionLevel niveau,
              size_t threads = 0, HandOverHook beforeHandOver = {}, HandedOverHook afterHandOver = {});
    // Stops the workers (Stop); what was not taken is dropped.
    ~CodingRun();
    CodingRun(const CodingRun&) = delete;
    CodingRun& operator=(const CodingRun&) = delete;

    // The lines coded since the last call, in no particular order.
    std::vector<Done> Take();
    // Lines the workers finished (taken or not), of Count(): a line counts once Take can give
    // it, so that when the run is done one Take gives every line not taken yet.
    size_t Finished() const { return mKlaar.load(); }
    size_t Count() const { return mWerk.size(); }
    bool IsDone() const { return Finished() == Count(); }
    // Asks the workers to stop after their current lines.
    void Cancel() { mStoppen = true; }
    // Cancels and waits for the workers: what they coded can be taken then.
    void Stop();

    // The lines that failed to code (they stay open) and what the first failure was.
    struct Failures {
        size_t aantal = 0;
        std::string eerste;
    };
    Failures FailuresSoFar();

private:
    void Work();
    void Fail(const std::string& wat);

    const Matching::MatchIndex& mIndex;
    const vemkern::CSynoniemList& mNames;
    const std::vector<Job> mWerk;
    const int32_t mDrempel;
    const DecisionLevel mNiveau;
    const HandOverHook mBeforeHandOver;
    const HandedOverHook mAfterHandOver;
    std::atomic<size_t> mVolgende{0};
    std::atomic<size_t> mKlaar{0};
    std::atomic<bool> mStoppen{false};
    std::mutex mSlot;
    std::vector<Done> mGedaan;
    size_t mFouten = 0;
    std::string mEersteFout;
    WorkPool::TaskGroup mWerkers; // last: they start once everything above is made
};

} // namespace Coding
