#include "rules/coding/CodingRun.h"

#include "rules/threads/Parallel.h"

#include <algorithm>

namespace Coding {

namespace {
constexpr size_t kPerKeer = 16; // lines a worker takes at a time
}

CodingRun::CodingRun(const Classification& c, std::vector<Job> werk, int32_t drempel, DecisionLevel niveau,
                     size_t threads, HandOverHook beforeHandOver, HandedOverHook afterHandOver)
    : mIndex(Matching::IndexOf(c))
    , mNames(c.moSynoniemList)
    , mWerk(std::move(werk))
    , mDrempel(drempel)
    , mNiveau(niveau)
    , mBeforeHandOver(std::move(beforeHandOver))
    , mAfterHandOver(std::move(afterHandOver)) {
    const size_t aantal = std::max<size_t>(
        1, std::min(threads ? threads : ParallelThreads(), (mWerk.size() + kPerKeer - 1) / kPerKeer));
    size_t gestart = 0;
    while (gestart < aantal && !mWerk.empty() && mWerkers.Post([this] { Work(); }))
        ++gestart;
    if (gestart == 0)
        Work();
}

CodingRun::~CodingRun() {
    Stop();
}

void CodingRun::Stop() {
    Cancel();
    mWerkers.Close();
}

// A line that fails to code is left open, and the failure kept for the window to tell.
void CodingRun::Work() {
    while (!mStoppen) {
        const size_t begin = mVolgende.fetch_add(kPerKeer);
        if (begin >= mWerk.size())
            return;
        const size_t eind = std::min(begin + kPerKeer, mWerk.size());
        std::vector<Done> stuk;
        stuk.reserve(eind - begin);
        size_t i = begin;
        for (; i < eind && !mStoppen; ++i) {
            Done gedaan{mWerk[i].plek, {}};
            try {
                gedaan.regel.antwoord = mWerk[i].antwoord;
                CodeLineAt(mIndex, mNames, gedaan.regel, mDrempel, mNiveau);
                gedaan.regel.antwoord.clear();
                stuk.push_back(std::move(gedaan));
            } catch (const std::exception& fout) {
                Fail(fout.what());
            } catch (...) {
                Fail("onbekende fout");
            }
        }
        if (mBeforeHandOver)
            mBeforeHandOver();
        {
            const std::lock_guard<std::mutex> slot(mSlot);
            for (Done& gedaan : stuk)
                mGedaan.push_back(std::move(gedaan));
            mKlaar += i - begin;
        }
        if (mAfterHandOver)
            mAfterHandOver();
    }
}

void CodingRun::Fail(const std::string& wat) {
    const std::lock_guard<std::mutex> slot(mSlot);
    if (mFouten++ == 0)
        mEersteFout = wat;
}

CodingRun::Failures CodingRun::FailuresSoFar() {
    const std::lock_guard<std::mutex> slot(mSlot);
    return {mFouten, mEersteFout};
}

std::vector<CodingRun::Done> CodingRun::Take() {
    const std::lock_guard<std::mutex> slot(mSlot);
    return std::exchange(mGedaan, {});
}

} // namespace Coding
