#pragma once

#include "rules/search/Matches.h"
#include "rules/search/SearchRules.h"
#include "ui/ReadableColours.h"

#include <QColor>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QPalette;

// The colours of a marked part: bold text on a tint of the palette's highlight, chosen so
// that the text keeps a contrast of at least 4.5 to 1 with the tint, in a light palette as
// in a dark one, and in a selected row (on the selection colour) as in another.
struct HighlightColours {
    QColor tint;
    QColor tekst;
};
HighlightColours ColoursForHighlight(const QPalette& palette, bool geselecteerd);

// Draws the list's code, number, name and main name columns with the parts the filter
// words matched marked (Matches); draws as the standard delegate while off, for
// other columns and for rows without a match. Painting only: the rows stay as they are.
class HighlightDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The words of the fill shown and how it compared.
    void SetWords(const std::vector<std::string>& woorden, const FilterOptions& opties);
    // What the matching engine matched per listed education (0-based), for a ranked list:
    // marked in place of the words' matches; nothing for a list the words filtered.
    using RankedMarks = std::unordered_map<int32_t, ColumnRanges>;
    void SetRankedMarks(std::shared_ptr<const RankedMarks> gemarkeerd);
    void SetOn(bool aan);
    bool IsOn() const { return mAan; }

    // The marked parts of the row of index, as painted (nothing while off).
    ColumnRanges RangesFor(const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    bool mAan = false;
    std::vector<std::string> mWoorden;
    FilterOptions mOpties;
    std::shared_ptr<const RankedMarks> mGerangschikt;
    // The row painted last, since a row's cells are painted one after another; persistent,
    // so that it follows its texts when a sort moves them.
    mutable QPersistentModelIndex mRij;
    mutable ColumnRanges mBereiken;
};
