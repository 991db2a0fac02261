#include "coding/CodingModel.h"

#include "rules/text/Text.h"
#include "rules/classification/Classification.h"

#include <algorithm>
#include <array>

namespace {
// In the order of enum Column. A column added there without a text here gets a null pointer and so
// an empty heading.
constexpr std::array<const char*, CodingModel::ColumnCount> kKoppen = {
    "Regel", "Antwoord", "VEM-code", "Opleidingsnummer", "Naam", "Score", "Status"};
}

CodingModel::CodingModel(const Classification& c, QObject* parent)
    : QAbstractTableModel(parent)
    , mC(c) {}

void CodingModel::SetLines(std::vector<Coding::CodedLine> regels) {
    beginResetModel();
    mRegels = std::move(regels);
    // Rebuilt before the reset ends, so the view does not read old places against the new lines.
    MakeShown(std::nullopt);
    endResetModel();
}

void CodingModel::AppendLines(std::vector<Coding::CodedLine> regels) {
    beginResetModel();
    for (Coding::CodedLine& regel : regels)
        mRegels.push_back(std::move(regel));
    MakeShown(std::nullopt);
    endResetModel();
}

void CodingModel::Change(size_t plek, const std::function<void(Coding::CodedLine&)>& wijzig) {
    // Needs plek below Lines().size(). A line that is filtered out changes without a signal, as it
    // has no row.
    wijzig(mRegels[plek]);
    if (const int row = RowOf(plek); row >= 0)
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void CodingModel::Changed() {
    if (!mRegels.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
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

void CodingModel::MakeShown(std::optional<size_t> houd) {
    mGetoond.clear();
    if (!mAlleenTeControleren)
        return;
    // Walks upward, so mGetoond stays sorted, which the binary search in RowOf needs. An empty
    // houd equals no place.
    for (size_t plek = 0; plek < mRegels.size(); ++plek)
        if (Coding::IsToCheck(mRegels[plek]) || plek == houd)
            mGetoond.push_back(plek);
}

std::optional<size_t> CodingModel::LineAt(int row) const {
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    return mAlleenTeControleren ? mGetoond[static_cast<size_t>(row)] : static_cast<size_t>(row);
}

int CodingModel::RowOf(size_t plek) const {
    if (plek >= mRegels.size())
        return -1;
    if (!mAlleenTeControleren)
        return static_cast<int>(plek);
    // With mGetoond {2, 5, 9}, place 5 gives row 1; place 6 lands on 9, differs, and gives -1.
    const auto gevonden = std::lower_bound(mGetoond.begin(), mGetoond.end(), plek);
    return gevonden != mGetoond.end() && *gevonden == plek ? static_cast<int>(gevonden - mGetoond.begin()) : -1;
}

int CodingModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return static_cast<int>(mAlleenTeControleren ? mGetoond.size() : mRegels.size());
}

int CodingModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString CodingModel::Text(const Coding::CodedLine& regel, int column) const {
    using Field = vemkern::CSynoniemList::Field;
    // opleiding counts from 0 and the synonym list from 1, so 0 reads View(1). With -1 or a value
    // past the end, code, number, name and score stay blank.
    const bool metOpleiding = regel.opleiding >= 0 && regel.opleiding < mC.Count();
    auto veld = [&](Field f) {
        return metOpleiding ? ToQtViewLine(mC.moSynoniemList.View(regel.opleiding + 1, f)) : QString();
    };
    switch (column) {
    case Regel:
        return QString::number(regel.regel);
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
    const std::optional<size_t> plek = index.isValid() ? LineAt(index.row()) : std::nullopt;
    if (!plek)
        return {};
    if (role == Qt::DisplayRole)
        return Text(mRegels[*plek], index.column());
    if (role == Qt::TextAlignmentRole && (index.column() == Regel || index.column() == Score))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant CodingModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return QString::fromUtf8(kKoppen[static_cast<size_t>(section)]);
}
