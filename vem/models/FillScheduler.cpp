#include "models/FillScheduler.h"

FillScheduler::FillScheduler(QObject* parent)
    : QObject(parent) {
    mTimer.setSingleShot(true);
    mTimer.setInterval(0);
    connect(&mTimer, &QTimer::timeout, this, [this] { RunPending(); });
}

void FillScheduler::Request(std::function<void()> fill) {
    mPending = std::move(fill);
    Arm();
}

void FillScheduler::CancelPending() {
    mPending = nullptr;
    mTimer.stop();
}

void FillScheduler::Arm() {
    if (mPending && !IsRunning() && !mTimer.isActive())
        mTimer.start();
}

// A fill that fails has reported its failure at its own edge; the scheduler stays usable.
void FillScheduler::RunPending() {
    if (IsRunning() || !mPending)
        return;
    std::function<void()> fill = std::move(mPending);
    mPending = nullptr;
    Running running(*this);
    fill();
}

FillScheduler::Running::Running(FillScheduler& scheduler)
    : mScheduler(scheduler) {
    ++mScheduler.mRunning;
}

FillScheduler::Running::~Running() {
    --mScheduler.mRunning;
    mScheduler.Arm();
}
