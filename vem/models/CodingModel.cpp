#include "models/CodingModel.h"

#include "rules/classification/Classification.h"
#include "rules/text/Text.h"

#include <QCollator>
#include <algorithm>
#include <array>
#include <numeric>

namespace {
constexpr std::array<const char*, CodingModel::ColumnCount> kKoppen = {
    "Regel", "Antwoord", "VEM-code", "Opleidingsnummer", "Naam", "Score", "Status"};
constexpr const char* kAantalKop = "Aantal";
} // namespace

CodingModel::CodingModel(const Classification& c, QObject* parent)
    : QAbstractTableModel(parent)
    , mC(c) {}

void CodingModel::SetLines(std::vector<Coding::CodedLine> regels) {
    beginResetModel();
    mRegels = std::move(regels);
    mGroepen.Clear();
    mGroepen.Add(mRegels);
    MakeShown(std::nullopt);
    endResetModel();
}

void CodingModel::AppendLines(std::vector<Coding::CodedLine> regels) {
    beginResetModel();
    for (Coding::CodedLine& regel : regels)
        mRegels.push_back(std::move(regel));
    mGroepen.Add(mRegels);
    MakeShown(std::nullopt);
    endResetModel();
}

void CodingModel::Changed() {
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void CodingModel::SetGrouped(bool gegroepeerd, std::optional<size_t> houd) {
    mGegroepeerd = gegroepeerd;
    emit headerDataChanged(Qt::Horizontal, Regel, Regel);
    Refilter(houd);
}

void CodingModel::SetOnlyToCheck(bool alleen, std::optional<size_t> houd) {
    mAlleenTeControleren = alleen;
    Refilter(houd);
}

void CodingModel::Refilter(std::optional<size_t> houd) {
    beginResetModel();
    MakeShown(houd);
    endResetModel();
}

size_t CodingModel::ItemCount() const {
    return mGegroepeerd ? mGroepen.GroupCount() : mRegels.size();
}

size_t CodingModel::LineOfItem(size_t item) const {
    return mGegroepeerd ? mGroepen.LinesOf(item).front() : item;
}

size_t CodingModel::ItemOfLine(size_t plek) const {
    return mGegroepeerd ? mGroepen.GroupOf(plek) : plek;
}

void CodingModel::MakeShown(std::optional<size_t> houd) {
    const std::optional<size_t> houdItem =
        houd && *houd < mRegels.size() ? std::optional(ItemOfLine(*houd)) : std::nullopt;
    mGetoond.clear();
    if (mGegroepeerd && mSortKolom < 0)
        mGetoond = mGroepen.ByCount();
    else {
        mGetoond.resize(ItemCount());
        std::iota(mGetoond.begin(), mGetoond.end(), size_t{0});
    }
    if (mAlleenTeControleren)
        std::erase_if(mGetoond, [&](size_t item) {
            return item != houdItem && !Coding::IsToCheck(mRegels[LineOfItem(item)]);
        });
    SortShown();
}

// Numbers as numbers, texts as a person reads them (letter case and accents second); a tie
// keeps the lines' order.
void CodingModel::SortShown() {
    if (mSortKolom >= 0) {
        std::vector<QString> sleutels(ItemCount());
        std::vector<int64_t> getallen(ItemCount());
        const bool getal = mSortKolom == Regel || mSortKolom == Score;
        for (size_t item : mGetoond) {
            const Coding::CodedLine& regel = mRegels[LineOfItem(item)];
            if (mSortKolom == Regel)
                getallen[item] =
                    mGegroepeerd ? static_cast<int64_t>(mGroepen.LinesOf(item).size()) : regel.regel;
            else if (mSortKolom == Score)
                getallen[item] = regel.opleiding >= 0 ? regel.score : -1;
            else
                sleutels[item] = Text(item, mSortKolom);
        }
        QCollator collator;
        collator.setNumericMode(true);
        const bool oplopend = mSortOrde == Qt::AscendingOrder;
        std::stable_sort(mGetoond.begin(), mGetoond.end(), [&](size_t a, size_t b) {
            const int verschil = getal ? (getallen[a] < getallen[b]   ? -1
                                          : getallen[a] > getallen[b] ? 1
                                                                      : 0)
                                       : collator.compare(sleutels[a], sleutels[b]);
            return oplopend ? verschil < 0 : verschil > 0;
        });
    }
    mRijVan.assign(ItemCount(), -1);
    for (size_t row = 0; row < mGetoond.size(); ++row)
        mRijVan[mGetoond[row]] = static_cast<int>(row);
}

void CodingModel::sort(int column, Qt::SortOrder order) {
    if (column < -1 || column >= ColumnCount)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList voor = persistentIndexList();
    std::vector<size_t> items;
    for (const QModelIndex& oud : voor)
        items.push_back(mGetoond[static_cast<size_t>(oud.row())]);
    mSortKolom = column;
    mSortOrde = order;
    MakeShown(std::nullopt);
    QModelIndexList na;
    for (size_t i = 0; i < items.size(); ++i) {
        const int row = mRijVan[items[i]];
        na.push_back(row < 0 ? QModelIndex() : index(row, voor[static_cast<qsizetype>(i)].column()));
    }
    changePersistentIndexList(voor, na);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::optional<size_t> CodingModel::LineAt(int row) const {
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    return LineOfItem(mGetoond[static_cast<size_t>(row)]);
}

int CodingModel::RowOf(size_t plek) const {
    if (plek >= mRegels.size())
        return -1;
    return mRijVan[ItemOfLine(plek)];
}

int CodingModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(mGetoond.size());
}

int CodingModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString CodingModel::Text(size_t item, int column) const {
    using Field = vemkern::CSynoniemList::Field;
    const Coding::CodedLine& regel = mRegels[LineOfItem(item)];
    const bool metOpleiding = regel.opleiding >= 0 && regel.opleiding < mC.Count();
    auto veld = [&](Field f) {
        return metOpleiding ? ToQtViewLine(mC.moSynoniemList.View(regel.opleiding + 1, f)) : QString();
    };
    switch (column) {
    case Regel:
        return QString::number(mGegroepeerd ? mGroepen.LinesOf(item).size()
                                            : static_cast<size_t>(regel.regel));
    case Antwoord:
        return ToQtViewLine(regel.antwoord);
    case VEMCode:
        return veld(Field::SynVEMCode);
    case Opleidingsnummer:
        return veld(Field::Opleidingsnummer);
    case Naam:
        return veld(Field::Naam);
    case Score:
        return metOpleiding ? QString::number(regel.score) : QString();
    case Status:
        return ToQt(Coding::StatusText(regel.status));
    default:
        return {};
    }
}

QVariant CodingModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const size_t item = mGetoond[static_cast<size_t>(index.row())];
    if (role == Qt::DisplayRole)
        return Text(item, index.column());
    if (role == Qt::ToolTipRole && (index.column() == Antwoord || index.column() == Naam))
        return Text(item, index.column());
    if (role == Qt::TextAlignmentRole && (index.column() == Regel || index.column() == Score))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant CodingModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return QString::fromUtf8(section == Regel && mGegroepeerd ? kAantalKop
                                                              : kKoppen[static_cast<size_t>(section)]);
}
