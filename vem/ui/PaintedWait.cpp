#include "ui/PaintedWait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

namespace {

constexpr std::chrono::milliseconds kFrame(15); // the longest that events wait meanwhile

// Keeps the user's input from every window while a wait runs, and tells when it held an
// action; what it held goes to its windows again when it is let go. The moves of the
// mouse are let go of: the next one tells where the mouse is.
class InputHold final : public QObject {
public:
    explicit InputHold(const PaintedWait::IsNewerAction& isNewer)
        : mIsNewer(isNewer) {
        qApp->installEventFilter(this);
    }
    ~InputHold() override {
        qApp->removeEventFilter(this);
        for (Held& held : mHeld)
            if (held.receiver) {
                if (held.event)
                    QCoreApplication::postEvent(held.receiver, held.event.release());
                else if (auto* window = qobject_cast<QWindow*>(held.receiver.data()))
                    QMetaObject::invokeMethod(
                        window, [window] { window->close(); }, Qt::QueuedConnection);
            }
    }

    bool ActionHeld() const { return mAction; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            event->accept(); // no shortcut runs inside the wait; the key press comes next
            return true;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::InputMethod:
            mAction = mAction || mIsNewer(*watched, *event);
            mHeld.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
            return true;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
            mHeld.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
            return true;
        case QEvent::MouseMove:
        case QEvent::HoverMove:
            return true;
        case QEvent::Close:
            // As the window system closes a window: the user's action, not the program's.
            if (qobject_cast<QWindow*>(watched) && event->spontaneous()) {
                mAction = true;
                mHeld.push_back({watched, nullptr}); // closed again as the user closed it
                event->ignore();                     // the window stays open meanwhile
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event; // nothing: a window's close
    };
    const PaintedWait::IsNewerAction& mIsNewer;
    std::vector<Held> mHeld;
    bool mAction = false;
};

} // namespace

PaintedWait::PaintedWait(QWidget& window, std::chrono::milliseconds pointerAfter)
    : mWindow(window)
    , mBegin(std::chrono::steady_clock::now())
    , mPointerAfter(pointerAfter) {}

void PaintedWait::Until(const std::function<bool(std::chrono::milliseconds wait)>& done) {
    while (!done(kFrame)) {
        // Time counts from construction: with a 500 ms limit, a second wait begun after 300 ms
        // shows the pointer about 200 ms in.
        if (!mPointer && std::chrono::steady_clock::now() - mBegin >= mPointerAfter)
            mPointer.emplace(mWindow);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

bool PaintedWait::UntilOrNewerAction(const std::function<bool(std::chrono::milliseconds wait)>& done,
                                     const IsNewerAction& isNewer) {
    const InputHold hold(isNewer);
    while (!done(kFrame)) {
        if (!mPointer && std::chrono::steady_clock::now() - mBegin >= mPointerAfter)
            mPointer.emplace(mWindow);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (hold.ActionHeld())
            return false;
    }
    return true;
}

void WaitPaintedOnActiveWindow(const std::function<bool(std::chrono::milliseconds wait)>& done) {
    QWidget* window = QApplication::activeWindow();
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (!window && shown->isVisible())
            window = shown;
    // With no window the loop runs no events; done does the waiting.
    if (window)
        PaintedWait(*window).Until(done);
    else
        while (!done(kFrame)) {
        }
}
