#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// Runs fills asked for in quick succession (a run of key presses, typing) so that they never
// pile up: only the fill asked for last waits, it starts once the event loop is free, and it
// never starts while another fill runs. A fill that runs outside the scheduler (a mouse
// click) holds a Running guard meanwhile, so that what is asked for waits for it.
class FillScheduler final : public QObject {
    Q_OBJECT

public:
    explicit FillScheduler(QObject* parent = nullptr);

    // Asks for fill to run once no fill runs; replaces a fill asked for earlier that has not
    // started yet.
    void Request(std::function<void()> fill);
    // Drops the fill that waits, if any (a later action made it moot).
    void CancelPending();

    bool IsRunning() const { return mRunning > 0; }
    bool HasPending() const { return static_cast<bool>(mPending); }

    // Marks a fill as running for its lifetime; guards may nest within one fill.
    class Running {
    public:
        explicit Running(FillScheduler& scheduler);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        FillScheduler& mScheduler;
    };

private:
    void RunPending();
    void Arm();

    QTimer mTimer;
    std::function<void()> mPending;
    int mRunning = 0;
};
