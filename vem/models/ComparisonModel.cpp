#include "models/ComparisonModel.h"

#include "rules/errors/FailureTexts.h"
#include "rules/errors/MErrorHandler.h"
#include "rules/platform/Platform.h"
#include "rules/text/Text.h"
#include "rules/threads/WorkPool.h"

namespace {

// The column headers as the window shows them, in the order of Comparison::kColumns.
constexpr const char* kKoppen[] = {"Soort",           "Opleidingsnummer", "Volgnummer",
                                   "Oude VEM-code",   "Oude naam",        "Oude hoofdnaam",
                                   "Nieuwe VEM-code", "Nieuwe naam",      "Nieuwe hoofdnaam"};
static_assert(std::size(kKoppen) == Comparison::kColumns.size());

} // namespace

ComparisonModel::ComparisonModel(std::shared_ptr<const Comparison::Result> uitkomst, QObject* parent,
                                 RankMaker makeRanks)
    : QAbstractTableModel(parent)
    , mUitkomst(std::move(uitkomst))
    , mMakeRanks(std::move(makeRanks))
    , mRanks(Comparison::kColumns.size()) {
    mRijen = Comparison::ShownRows(*mUitkomst, mSoort);
}

int ComparisonModel::rowCount(const QModelIndex& parent) const {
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

// A sort that fails (its column's order cannot be made) leaves the rows as they were and
// says why.
void ComparisonModel::sort(int column, Qt::SortOrder order) {
    const int kolom = mKolom;
    const bool aflopend = mAflopend;
    mKolom = column;
    mAflopend = order == Qt::DescendingOrder;
    try {
        Order();
    } catch (...) {
        mKolom = kolom;
        mAflopend = aflopend;
        const MErrorHandler::CaughtError caught = MErrorHandler::Caught(std::current_exception());
        ShowMessage("De verschillen kunnen niet worden gesorteerd.\r\n" +
                        FailureTexts::Dutch(caught.number, ToQt(caught.description)),
                    MsgButtons::Ok, MsgIcon::Critical);
    }
}

const ComparisonModel::Ranks& ComparisonModel::RanksOf(int column) {
    std::optional<Ranks>& ranks = mRanks[static_cast<size_t>(column)];
    if (!ranks) {
        // Made on the pool while the windows wait painted (the platform's wait).
        auto made = WorkPool::Async(
            [make = mMakeRanks, result = mUitkomst, column] { return make(*result, column); });
        Platform().Wait(
            [&](std::chrono::milliseconds wait) { return made.wait_for(wait) == std::future_status::ready; });
        ranks = made.get();
    }
    return *ranks;
}

void ComparisonModel::SetKind(std::optional<Comparison::Kind> soort) {
    mSoort = soort;
    Order();
}

std::vector<const Comparison::Difference*> ComparisonModel::ShownDifferences() const {
    std::vector<const Comparison::Difference*> verschillen;
    verschillen.reserve(mRijen.size());
    for (int32_t i : mRijen)
        verschillen.push_back(&mUitkomst->verschillen[static_cast<size_t>(i)]);
    return verschillen;
}

void ComparisonModel::Order() {
    const bool sorted = mKolom >= 0 && mKolom < columnCount();
    std::vector<int32_t> rijen = sorted
                                     ? Comparison::RowsByRank(*mUitkomst, mSoort, RanksOf(mKolom), mAflopend)
                                     : Comparison::ShownRows(*mUitkomst, mSoort);
    beginResetModel();
    mRijen = std::move(rijen);
    endResetModel();
}
