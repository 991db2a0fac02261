#include "rules/threads/RunThen.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Runs this thread's events until `done` holds, for at most a few seconds.
template <class Done> bool EventsUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// The result comes to a receiver on the window's thread as to one on a thread of its own
// (with its own event loop): there, and only there, are the callbacks called.
TEST(RunThenTest, TheResultComesOnTheReceiversThread) {
    QThread other;
    other.start();
    for (const bool ownThread : {false, true}) {
        auto receiver = std::make_unique<QObject>();
        if (ownThread)
            receiver->moveToThread(&other);
        QThread* const expected = ownThread ? &other : QThread::currentThread();
        std::promise<std::pair<QThread*, std::thread::id>> doneOn;
        std::thread::id taskOn;
        std::atomic<bool> delivered = false;
        QMetaObject::invokeMethod(
            receiver.get(),
            [&] {
                RunThen(
                    *receiver,
                    [&] {
                        taskOn = std::this_thread::get_id();
                        return std::string("gevonden");
                    },
                    [&](const std::string& result) {
                        EXPECT_EQ(result, "gevonden");
                        doneOn.set_value({QThread::currentThread(), std::this_thread::get_id()});
                        delivered = true;
                    },
                    [&](const std::exception_ptr&) { ADD_FAILURE() << "no failure was raised"; });
            },
            ownThread ? Qt::BlockingQueuedConnection : Qt::DirectConnection);
        ASSERT_TRUE(EventsUntil([&] { return delivered.load(); })) << "own thread: " << ownThread;
        const auto [thread, id] = doneOn.get_future().get();
        EXPECT_EQ(thread, expected) << "own thread: " << ownThread;
        EXPECT_NE(taskOn, id) << "the task runs off the receiver's thread";
        if (ownThread) // gone on its own thread before that thread ends, with what it was sent
            QMetaObject::invokeMethod(
                receiver.get(), [&] { receiver.reset(); }, Qt::BlockingQueuedConnection);
    }
    other.quit();
    other.wait();
}

// What the task raised reaches failed, as it was raised; done is not called.
TEST(RunThenTest, AFailureIsHandedBack) {
    QObject receiver;
    std::optional<std::string> failure;
    bool done = false;
    RunThen(
        receiver, []() -> int { throw std::runtime_error("bestand onleesbaar"); }, [&](int) { done = true; },
        [&](const std::exception_ptr& raised) {
            try {
                std::rethrow_exception(raised);
            } catch (const std::runtime_error& e) {
                failure = e.what();
            }
        });
    ASSERT_TRUE(EventsUntil([&] { return failure.has_value(); }));
    EXPECT_EQ(*failure, "bestand onleesbaar");
    EXPECT_FALSE(done);
}

// A receiver that goes while the task runs, or after it ended but before the callback ran,
// gets no call, and nothing breaks: the memory checks of the sanitizer build see to it.
TEST(RunThenTest, AReceiverDestroyedFirstGetsNoCall) {
    for (const bool whileRunning : {true, false}) {
        auto receiver = std::make_unique<QObject>();
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        bool called = false;
        const BackgroundWork work = RunThen(
            *receiver,
            [released] {
                released.wait();
                return std::make_unique<int>(7); // owned memory, freed with the dropped callback
            },
            [&](std::unique_ptr<int>) { called = true; }, [&](const std::exception_ptr&) { called = true; });
        if (whileRunning) {
            receiver.reset();
            release.set_value();
            work.Wait();
        } else {
            release.set_value();
            work.Wait(); // the callback is posted by now
            receiver.reset();
        }
        EXPECT_FALSE(work.IsRunning());
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        EXPECT_FALSE(called) << "while running: " << whileRunning;
    }
}

// The callback may destroy its receiver.
TEST(RunThenTest, ACallbackMayDestroyItsReceiver) {
    auto* receiver = new QObject;
    bool destroyed = false;
    QObject::connect(receiver, &QObject::destroyed, [&] { destroyed = true; });
    RunThen(
        *receiver, [] { return 1; }, [&](int) { delete receiver; }, [](const std::exception_ptr&) {});
    ASSERT_TRUE(EventsUntil([&] { return destroyed; }));
    QCoreApplication::processEvents(); // nothing is left over to be delivered to it
}

} // namespace
