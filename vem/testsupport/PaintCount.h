/*
 * An event filter on the widget adds one for each paint event and lets the event through to the
 * widget.
 */
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

// Counts a widget's paints while it lives.
class PaintCount final : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
