#pragma once

#include <QString>

class QAbstractItemView;
class QModelIndex;

// Gives the items of a view whose text is cut (the item's space in the view, as far as
// the view shows it, is narrower than the item wants) a tooltip with the whole text; items
// shown whole get none. The view's own tooltips (Qt::ToolTipRole) stay as they are.
void ShowToolTipsWhenCut(QAbstractItemView& view);

// The tooltip such a view gives the item: its whole text when cut, else nothing.
QString CutTextToolTip(const QAbstractItemView& view, const QModelIndex& index);
