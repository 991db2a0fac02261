/*
 * Compares a view's current index and selection before and after one key press and reports which
 * of them changed.
 */
#include "search/KeyMoves.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>

KeyMove DeliverKeyPress(QAbstractItemView& view, QKeyEvent& event) {
    QItemSelectionModel* selection = view.selectionModel();
    const QPersistentModelIndex current = view.currentIndex();
    const QItemSelection selected = selection ? selection->selection() : QItemSelection();
    // Called through QObject, where event() is public; QAbstractItemView declares it protected.
    static_cast<QObject&>(view).event(&event);
    KeyMove move;
    move.current = view.currentIndex() != current;
    move.selection = selection && selection->selection() != selected;
    return move;
}
