#include "compare/ComparisonModel.h"

#include "rules/text/Text.h"

namespace {

// The column headers as the window shows them, in the order of Comparison::kColumns.
constexpr const char* kKoppen[] = {"Soort",           "Opleidingsnummer", "Volgnummer",
                                   "Oude VEM-code",   "Oude naam",        "Oude hoofdnaam",
                                   "Nieuwe VEM-code", "Nieuwe naam",      "Nieuwe hoofdnaam"};
static_assert(std::size(kKoppen) == Comparison::kColumns.size());

} // namespace

ComparisonModel::ComparisonModel(std::shared_ptr<const Comparison::Result> uitkomst, QObject* parent)
    : QAbstractTableModel(parent)
    , mUitkomst(std::move(uitkomst)) {
    // No reset is signalled here, as no view can be attached yet; the filter and sorting still
    // have their initial values: all kinds, column -1, ascending.
    mRijen = Comparison::ShownRows(*mUitkomst, mSoort, mKolom, mAflopend);
}

int ComparisonModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(mRijen.size());
}

int ComparisonModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Comparison::kColumns.size());
}

QVariant ComparisonModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount() ||
        index.column() >= columnCount())
        return {};
    const auto& verschil =
        mUitkomst->verschillen[static_cast<size_t>(mRijen[static_cast<size_t>(index.row())])];
    return ToQtLine(Comparison::FieldsOf(verschil)[static_cast<size_t>(index.column())]);
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return QString::fromUtf8(kKoppen[section]);
}

void ComparisonModel::sort(int column, Qt::SortOrder order) {
    mKolom = column;
    mAflopend = order == Qt::DescendingOrder;
    Order();
}

void ComparisonModel::SetKind(std::optional<Comparison::Kind> soort) {
    mSoort = soort;
    Order();
}

// The pointers lead into the shared result, so they stay usable after a new sort or filter but not
// beyond the result's life.
std::vector<const Comparison::Difference*> ComparisonModel::ShownDifferences() const {
    std::vector<const Comparison::Difference*> verschillen;
    verschillen.reserve(mRijen.size());
    for (int32_t i : mRijen)
        verschillen.push_back(&mUitkomst->verschillen[static_cast<size_t>(i)]);
    return verschillen;
}

void ComparisonModel::Order() {
    // Row numbers change meaning here, so views must drop their indexes and selection around the
    // replacement of mRijen.
    beginResetModel();
    mRijen = Comparison::ShownRows(*mUitkomst, mSoort, mKolom, mAflopend);
    endResetModel();
}
