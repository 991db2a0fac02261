#include "rules/threads/Parallel.h"

#include "rules/threads/WorkPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

namespace {

constexpr std::size_t kMaxWorkers = 8;

// The pieces in flight: piece i lies in slot i % slots.size() from when it is claimed
// until the caller has taken it. The workers are pool tasks; a piece that no worker has
// claimed by the time the caller needs it the caller makes itself, so that the output goes
// on however busy the pool is.
class PiecesInFlight {
public:
    PiecesInFlight(std::size_t count, std::size_t workers, std::size_t waitingPerWorker,
                   const std::function<void(std::size_t, std::string&)>& make)
        : mCount(count)
        , mMake(make)
        , mSlots(workers * std::max<std::size_t>(1, waitingPerWorker)) {
        for (std::size_t w = 0; w < workers && mWorkers.Post([this] { Work(); }); ++w) {
        }
    }

    ~PiecesInFlight() {
        {
            std::lock_guard lock(mMutex);
            mStop = true;
        }
        mFreed.notify_all();
        mWorkers.Close();
    }

    void TakeAll(const std::function<void(std::string_view)>& take) {
        for (std::size_t i = 0; i < mCount; ++i) {
            Slot& slot = mSlots[i % mSlots.size()];
            // Mostly the piece is made by then: the caller goes on without sleeping and
            // being woken again (which costs a virtual machine up to a millisecond).
            if (!slot.ready.load(std::memory_order_acquire) && !MadeHere(i, slot)) {
                std::unique_lock lock(mMutex);
                mDone.wait(lock, [&] { return slot.ready.load(std::memory_order_relaxed); });
            }
            if (slot.failure)
                std::rethrow_exception(slot.failure);
            take(slot.text);
            slot.text.clear(); // its room is used again: fresh memory for every piece would
            slot.ready.store(false, std::memory_order_relaxed); // have the workers queue for
            {                                                   // the system's memory map
                std::lock_guard lock(mMutex);
                ++mTaken; // the slot is free from here on
            }
            mFreed.notify_one(); // one slot is free: one worker can go on
        }
    }

private:
    struct Slot {
        std::string text;
        std::exception_ptr failure;
        std::atomic<bool> ready = false;
    };

    // Piece i, when no worker has claimed it yet, is made by the caller.
    bool MadeHere(std::size_t i, Slot& slot) {
        {
            std::lock_guard lock(mMutex);
            if (mNext != i)
                return false;
            ++mNext;
        }
        Make(i, slot);
        return true;
    }

    void Make(std::size_t i, Slot& slot) {
        std::exception_ptr failure;
        try {
            mMake(i, slot.text);
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard lock(mMutex);
            slot.failure = failure;
            slot.ready.store(true, std::memory_order_release);
        }
    }

    void Work() {
        for (;;) {
            std::size_t i = 0;
            {
                std::unique_lock lock(mMutex);
                mFreed.wait(lock, [&] { return mStop || mNext >= mCount || mNext < mTaken + mSlots.size(); });
                if (mStop || mNext >= mCount)
                    return;
                i = mNext++;
            }
            // The slot is this worker's until it is marked ready.
            Make(i, mSlots[i % mSlots.size()]);
            mDone.notify_one(); // only the caller waits for pieces
        }
    }

    const std::size_t mCount;
    const std::function<void(std::size_t, std::string&)>& mMake;
    std::vector<Slot> mSlots;
    std::mutex mMutex;
    std::condition_variable mDone;  // a piece is ready
    std::condition_variable mFreed; // a piece was taken, or the work stops
    std::size_t mNext = 0;
    std::size_t mTaken = 0;
    bool mStop = false;
    WorkPool::TaskGroup mWorkers; // last: they start once everything above is made
};

} // namespace

std::size_t ParallelThreads() {
    return std::min(kMaxWorkers, WorkPool::Cores());
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    const std::size_t threads = std::min(count, ParallelThreads());
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i)
            work(i);
        return;
    }
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::mutex mutex;
    std::exception_ptr failure;
    const auto run = [&] {
        for (std::size_t i; !failed && (i = next++) < count;) {
            try {
                work(i);
            } catch (...) {
                std::lock_guard lock(mutex);
                if (!failure)
                    failure = std::current_exception();
                failed = true;
            }
        }
    };
    {
        WorkPool::TaskGroup helpers;
        for (std::size_t t = 1; t < threads && helpers.Post(run); ++t) {
        }
        run();
    }
    if (failure)
        std::rethrow_exception(failure);
}

void MakeInOrder(std::size_t count, const std::function<void(std::size_t, std::string&)>& make,
                 const std::function<void(std::string_view)>& take, std::size_t threads,
                 std::size_t waitingPerWorker) {
    const std::size_t workers = std::min(count, threads > 0 ? threads : ParallelThreads());
    if (workers <= 1) {
        std::string piece;
        for (std::size_t i = 0; i < count; ++i) {
            piece.clear();
            make(i, piece);
            take(piece);
        }
        return;
    }
    PiecesInFlight(count, workers, waitingPerWorker, make).TakeAll(take);
}
