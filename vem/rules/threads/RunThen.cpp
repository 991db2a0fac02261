#include "rules/threads/RunThen.h"

#include <QMetaObject>
#include <mutex>

namespace RunThenDetail {

namespace {

struct Courier;

// What the worker reaches the receiver's thread by: the courier while it lives.
struct Link {
    std::mutex mutex;
    Courier* courier = nullptr;
};

// A child of the receiver on its thread: it goes with the receiver, and the callback that
// was posted to it and not yet run goes with it.
struct Courier final : QObject {
    Courier(std::shared_ptr<Link> link, QObject& receiver)
        : QObject(&receiver)
        , mLink(std::move(link)) {
        mLink->courier = this;
    }
    ~Courier() override {
        std::lock_guard lock(mLink->mutex);
        mLink->courier = nullptr;
    }

    std::shared_ptr<Link> mLink;
};

// On the worker: the callback is posted while the courier is sure to live.
void Deliver(Link& link, std::function<void()> callback) {
    std::lock_guard lock(link.mutex);
    if (!link.courier)
        return;
    Courier* courier = link.courier;
    QMetaObject::invokeMethod(
        courier,
        [courier, callback = std::move(callback)] {
            courier->deleteLater(); // first: the callback may destroy the receiver, and the courier with it
            callback();
        },
        Qt::QueuedConnection);
}

} // namespace

BackgroundWork Run(QObject& receiver, std::function<std::function<void()>()> task) {
    auto link = std::make_shared<Link>();
    new Courier(link, receiver);
    std::future<void> ran = WorkPool::Async([link, task = std::move(task)] { Deliver(*link, task()); });
    return BackgroundWork(ran.share());
}

} // namespace RunThenDetail
