#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// Calls a function once, at the next mouse press or key press (a modifier alone does not
// count) in the top-level window of a widget: for a text that stands until the next action.
class NextInput final : public QObject {
public:
    NextInput(QWidget& widget, std::function<void()> then);
    ~NextInput() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Stop();

    QPointer<QWidget> mWidget;
    std::function<void()> mThen;
    bool mWatching = true;
};
