#include "models/FillScheduler.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <string>

namespace {

// Fills that write down what ran and how many ran at once.
struct Log {
    std::string ran;
    int running = 0;
    int mostAtOnce = 0;

    std::function<void()> Fill(char name, const std::function<void()>& meanwhile = {}) {
        return [this, name, meanwhile] {
            mostAtOnce = std::max(mostAtOnce, ++running);
            ran += name;
            if (meanwhile)
                meanwhile();
            --running;
        };
    }
};

TEST(FillSchedulerTest, OnlyTheLastOfSeveralRequestsRunsOnceTheEventLoopIsFree) {
    FillScheduler scheduler;
    Log log;
    for (char name : std::string("abc"))
        scheduler.Request(log.Fill(name));
    EXPECT_EQ(log.ran, "");
    EXPECT_TRUE(scheduler.HasPending());
    QCoreApplication::processEvents();
    EXPECT_EQ(log.ran, "c");
    EXPECT_FALSE(scheduler.HasPending());
    QCoreApplication::processEvents();
    EXPECT_EQ(log.ran, "c");
}

// A fill lets the event loop run part-way (as a long list fill does); requests made
// meanwhile wait for it, and only the last of them runs afterwards.
TEST(FillSchedulerTest, RequestsDuringAFillWaitForItAndTheLastOfThemRuns) {
    FillScheduler scheduler;
    Log log;
    scheduler.Request(log.Fill('a', [&] {
        scheduler.Request(log.Fill('b'));
        QCoreApplication::processEvents();
        scheduler.Request(log.Fill('c'));
        QCoreApplication::processEvents();
    }));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(log.ran, "ac");
    EXPECT_EQ(log.mostAtOnce, 1);
}

// A fill run directly (a mouse click) holds a guard; what is asked for meanwhile runs after
// it, and a request cancelled before the loop is free never runs.
TEST(FillSchedulerTest, AGuardedFillHoldsRequestsBackAndCancellingDropsThem) {
    FillScheduler scheduler;
    Log log;
    {
        FillScheduler::Running running(scheduler);
        EXPECT_TRUE(scheduler.IsRunning());
        scheduler.Request(log.Fill('a'));
        QCoreApplication::processEvents();
        EXPECT_EQ(log.ran, "");
    }
    EXPECT_FALSE(scheduler.IsRunning());
    QCoreApplication::processEvents();
    EXPECT_EQ(log.ran, "a");

    scheduler.Request(log.Fill('b'));
    scheduler.CancelPending();
    QCoreApplication::processEvents();
    EXPECT_EQ(log.ran, "a");
    EXPECT_FALSE(scheduler.HasPending());
}

} // namespace
