#include "ui/CutTextToolTips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QObject>
#include <QToolTip>

namespace {

// The part of the item's space that the view shows.
QRect ShownRect(const QAbstractItemView& view, const QModelIndex& index) {
    return view.visualRect(index).intersected(view.viewport()->rect());
}

class CutTextToolTips final : public QObject {
public:
    explicit CutTextToolTips(QAbstractItemView& view)
        : QObject(&view)
        , mView(view) {
        view.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = mView.indexAt(help->pos());
        // Returning false passes the event on, so an item's own tooltip still appears.
        if (!index.isValid() || index.data(Qt::ToolTipRole).isValid())
            return false;
        const QString text = CutTextToolTip(mView, index);
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, mView.viewport(), ShownRect(mView, index));
        return true;
    }

private:
    QAbstractItemView& mView;
};

} // namespace

void ShowToolTipsWhenCut(QAbstractItemView& view) {
    // The view is the QObject parent and deletes the filter.
    new CutTextToolTips(view);
}

QString CutTextToolTip(const QAbstractItemView& view, const QModelIndex& index) {
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return {};
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = view.visualRect(index);
    option.font = view.font();
    option.features |= QStyleOptionViewItem::HasDisplay;
    // An item wanting 120 pixels with 80 shown gives its text; one wanting exactly 80 gives
    // nothing.
    const int wanted = view.itemDelegateForIndex(index)->sizeHint(option, index).width();
    return wanted > ShownRect(view, index).width() ? text : QString();
}
