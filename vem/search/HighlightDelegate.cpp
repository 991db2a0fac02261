#include "search/HighlightDelegate.h"

#include "models/EducationsModel.h"
#include "rules/text/Text.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace {

constexpr double kZichtbaar = 1.2; // the tint on the row

QColor Mix(const QColor& a, const QColor& b, double deelB) {
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - deelB) + b.redF() * deelB),
                            static_cast<float>(a.greenF() * (1 - deelB) + b.greenF() * deelB),
                            static_cast<float>(a.blueF() * (1 - deelB) + b.blueF() * deelB));
}

} // namespace

// The tint leans from the row's background towards the highlight colour (from the
// selection colour away from the text, in a selected row), and further away from the text
// until the text reads on it.
HighlightColours ColoursForHighlight(const QPalette& palette, bool geselecteerd) {
    const QColor tekst = palette.color(geselecteerd ? QPalette::HighlightedText : QPalette::Text);
    const QColor achter = palette.color(geselecteerd ? QPalette::Highlight : QPalette::Base);
    const QColor weg = Luminance(tekst) > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
    const QColor naar = geselecteerd ? weg : palette.color(QPalette::Highlight);
    // As little of the lean as shows against the row, then away from the text as it needs.
    QColor tint = Mix(achter, naar, 0.35);
    for (double deel = 0.45; deel <= 1.0 && Contrast(tint, achter) < kZichtbaar; deel += 0.1)
        if (const QColor meer = Mix(achter, naar, deel); Contrast(tekst, meer) >= kReadableContrast)
            tint = meer;
    for (int stap = 0; stap < 10 && Contrast(tekst, tint) < kReadableContrast; ++stap)
        tint = Mix(tint, weg, 0.25);
    return {tint, tekst};
}

void HighlightDelegate::SetWords(const std::vector<std::string>& woorden, const FilterOptions& opties) {
    mWoorden = DistinctWords(woorden); // every row shown looks each word up
    mOpties = opties;
    mGerangschikt.reset();
    mRij = QPersistentModelIndex();
}

void HighlightDelegate::SetRankedMarks(std::shared_ptr<const RankedMarks> gemarkeerd) {
    mGerangschikt = std::move(gemarkeerd);
    mRij = QPersistentModelIndex();
}

void HighlightDelegate::SetOn(bool aan) {
    mAan = aan;
}

ColumnRanges HighlightDelegate::RangesFor(const QModelIndex& index) const {
    if (!mAan || !index.isValid())
        return {};
    if (mGerangschikt) {
        const auto gevonden = mGerangschikt->find(index.data(EducationsModel::EducationRole).toInt());
        return gevonden == mGerangschikt->end() ? ColumnRanges{} : gevonden->second;
    }
    if (mWoorden.empty())
        return {};
    if (index.row() != mRij.row() || index.model() != mRij.model()) {
        std::array<std::string, 5> teksten;
        RowColumns kolommen;
        for (int k = 0; k < 5; ++k) {
            teksten[k] = FromQt(index.siblingAtColumn(k).data().toString());
            kolommen[k] = teksten[k];
        }
        mBereiken = Matches(kolommen, mWoorden, mOpties);
        mRij = index;
    }
    return mBereiken;
}

namespace {

// A cell of one line of text, left aligned, without picture or check box: the cells of
// the list, which DrawPlainLine draws. Not the cell with the focus, whose focus mark the style
// draws over its text.
bool IsPlainLine(const QStyleOptionViewItem& opt) {
    const auto anders = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDecoration |
                        QStyleOptionViewItem::HasCheckIndicator;
    return !(opt.features & anders) && !(opt.state & QStyle::State_HasFocus) &&
           opt.direction == Qt::LeftToRight &&
           (opt.displayAlignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft && !opt.text.contains(u'\n');
}

// The text of a cell as the style draws it (in the colour of its state, cut off at the end
// with an ellipsis where it is too wide), measured once instead of the style's three
// times: a list repaints every cell shown after each fill.
void DrawPlainLine(QPainter* painter, const QStyleOptionViewItem& opt, const QRect& vak,
                   const QString& tekst) {
    QPalette::ColorGroup groep = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (groep == QPalette::Normal && !(opt.state & QStyle::State_Active))
        groep = QPalette::Inactive;
    const auto rol = opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    const QFontMetrics& maat = opt.fontMetrics;
    const QRect regel = QStyle::alignedRect(opt.direction, opt.displayAlignment & Qt::AlignVertical_Mask,
                                            QSize(vak.width(), maat.height()), vak);
    painter->save();
    painter->setPen(opt.palette.color(groep, rol));
    painter->setFont(opt.font);
    painter->drawText(QPoint(vak.left(), regel.top() + maat.ascent()),
                      maat.elidedText(tekst, opt.textElideMode, vak.width()));
    painter->restore();
}

} // namespace

void HighlightDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const size_t kolom = static_cast<size_t>(index.column());
    const ColumnRanges bereiken = kolom < 5 ? RangesFor(index) : ColumnRanges{};
    const bool gemarkeerd = kolom < 5 && !bereiken[kolom].empty();
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!gemarkeerd && !IsPlainLine(opt)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString tekst = opt.text;
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const int marge = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // Under the text of a cell that is not selected, hovered or coloured there is nothing
    // to draw.
    const auto onder = QStyle::State_Selected | QStyle::State_MouseOver;
    if (gemarkeerd || (opt.state & onder) || opt.backgroundBrush.style() != Qt::NoBrush)
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    const QRect vak =
        style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(marge, 0, -marge, 0);
    if (!gemarkeerd) {
        if (!tekst.isEmpty())
            DrawPlainLine(painter, opt, vak, tekst);
        return;
    }

    const bool geselecteerd = opt.state & QStyle::State_Selected;
    const HighlightColours kleuren = ColoursForHighlight(opt.palette, geselecteerd);
    const QColor gewoon = opt.palette.color(geselecteerd ? QPalette::HighlightedText : QPalette::Text);
    QFont vet = opt.font;
    vet.setBold(true);

    painter->save();
    painter->setClipRect(vak);
    int x = vak.left();
    size_t positie = 0;
    const auto teken = [&](size_t begin, size_t eind, bool gemarkeerd) {
        if (begin >= eind || begin >= static_cast<size_t>(tekst.size()))
            return;
        const QString stuk = tekst.mid(static_cast<qsizetype>(begin), static_cast<qsizetype>(eind - begin));
        const QFont& font = gemarkeerd ? vet : opt.font;
        const int breedte = QFontMetrics(font).horizontalAdvance(stuk);
        const QRect plek(x, vak.top(), breedte, vak.height());
        if (gemarkeerd)
            painter->fillRect(plek, kleuren.tint);
        painter->setFont(font);
        painter->setPen(gemarkeerd ? kleuren.tekst : gewoon);
        painter->drawText(plek, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, stuk);
        x += breedte;
    };
    for (const Range& deel : bereiken[kolom]) {
        teken(positie, deel.begin, false);
        teken(deel.begin, deel.begin + deel.lengte, true);
        positie = deel.begin + deel.lengte;
    }
    teken(positie, static_cast<size_t>(tekst.size()), false);
    painter->restore();
}
