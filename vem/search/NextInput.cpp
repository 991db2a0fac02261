#include "search/NextInput.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

NextInput::NextInput(QWidget& widget, std::function<void()> then)
    : mWidget(&widget)
    , mThen(std::move(then)) {
    QCoreApplication::instance()->installEventFilter(this);
}

NextInput::~NextInput() {
    Stop();
}

void NextInput::Stop() {
    if (mWatching)
        QCoreApplication::instance()->removeEventFilter(this);
    mWatching = false;
}

namespace {

bool IsAction(const QEvent& event) {
    if (event.type() == QEvent::MouseButtonPress)
        return true;
    if (event.type() != QEvent::KeyPress)
        return false;
    switch (static_cast<const QKeyEvent&>(event).key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return false;
    default:
        return true;
    }
}

} // namespace

bool NextInput::eventFilter(QObject* watched, QEvent* event) {
    // Qt also sends input to the window object behind a widget; only the delivery to a widget
    // counts.
    if (!mWatching || !IsAction(*event) || !watched->isWidgetType() || !mWidget)
        return false;
    if (static_cast<QWidget*>(watched)->window() != mWidget->window())
        return false;
    // Stopped before the call, so that input arriving while mThen runs cannot call it again.
    Stop();
    mThen();
    return false;
}
