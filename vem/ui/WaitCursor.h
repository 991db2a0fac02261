#pragma once

#include <QWidget>

// The wait pointer on a window for as long as the guard lives: the window's own pointer
// comes back when the work ends, however it ends.
class WaitCursor {
public:
    explicit WaitCursor(QWidget& window)
        : mWindow(window) {
        mWindow.setCursor(Qt::WaitCursor);
    }
    ~WaitCursor() { mWindow.unsetCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QWidget& mWindow;
};
