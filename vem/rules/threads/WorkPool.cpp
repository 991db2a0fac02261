#include "rules/threads/WorkPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace WorkPool {

namespace {

std::atomic<bool> gRefuseNewThreads = false;

class Pool {
public:
    ~Pool() {
        {
            std::lock_guard lock(mMutex);
            mStop = true;
            mQueue.clear();
        }
        mQueued.notify_all();
        for (std::thread& thread : mThreads)
            thread.join();
    }

    bool Post(std::function<void()> task) {
        std::unique_lock lock(mMutex);
        if (mStop)
            return false;
        if (mIdle <= mQueue.size() && mThreads.size() < MaxThreads())
            StartThread();
        if (mThreads.empty())
            return false;
        mQueue.push_back(std::move(task));
        lock.unlock();
        mQueued.notify_one();
        return true;
    }

    std::size_t Started() {
        std::lock_guard lock(mMutex);
        return mThreads.size();
    }

private:
    // A thread the system refuses leaves the pool as it was.
    void StartThread() {
        if (gRefuseNewThreads)
            return;
        try {
            mThreads.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
        }
    }

    void Work() {
        std::unique_lock lock(mMutex);
        for (;;) {
            ++mIdle;
            mQueued.wait(lock, [&] { return mStop || !mQueue.empty(); });
            --mIdle;
            if (mStop)
                return;
            std::function<void()> task = std::move(mQueue.front());
            mQueue.pop_front();
            lock.unlock();
            task();
            task = nullptr; // what it holds goes before the thread waits again
            lock.lock();
        }
    }

    std::mutex mMutex;
    std::condition_variable mQueued;
    std::deque<std::function<void()>> mQueue;
    std::size_t mIdle = 0;
    bool mStop = false;
    std::vector<std::thread> mThreads;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

} // namespace

std::size_t Cores() {
    return std::max(1u, std::thread::hardware_concurrency());
}

struct TaskGroup::State {
    std::mutex mutex;
    std::condition_variable ended;
    std::size_t running = 0;
    bool closed = false;

    bool Begin() {
        std::lock_guard lock(mutex);
        if (closed)
            return false;
        ++running;
        return true;
    }
    void End() {
        {
            std::lock_guard lock(mutex);
            --running;
        }
        ended.notify_all();
    }
};

TaskGroup::TaskGroup()
    : mState(std::make_shared<State>()) {}

TaskGroup::~TaskGroup() {
    Close();
}

bool TaskGroup::Post(std::function<void()> task) {
    return ThePool().Post([state = mState, task = std::move(task)] {
        if (!state->Begin())
            return;
        task();
        state->End();
    });
}

void TaskGroup::Close() {
    std::unique_lock lock(mState->mutex);
    mState->closed = true;
    mState->ended.wait(lock, [&] { return mState->running == 0; });
}

bool Post(std::function<void()> task) {
    return ThePool().Post(std::move(task));
}

// Room for the long waits beside the work shared out over the cores (a file's writeback,
// a look-up while typing, the coding workers).
std::size_t MaxThreads() {
    return 2 * Cores() + 4;
}

std::size_t StartedThreads() {
    return ThePool().Started();
}

void RefuseNewThreadsForTesting(bool refuse) {
    gRefuseNewThreads = refuse;
}

} // namespace WorkPool
