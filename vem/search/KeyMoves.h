#pragma once

class QAbstractItemView;
class QKeyEvent;

// What a key press did to an item view.
struct KeyMove {
    bool current = false;   // the current index moved
    bool selection = false; // the selection changed
};

// Hands a key press to the view's own key handling at once (from an event filter that then
// ends the event's delivery) and tells what it changed, so that keyboard moves can run the
// handlers that a mouse click runs.
KeyMove DeliverKeyPress(QAbstractItemView& view, QKeyEvent& event);
