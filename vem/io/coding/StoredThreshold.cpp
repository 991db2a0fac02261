#include "io/coding/StoredThreshold.h"

#include "io/common/UserStore.h"
#include "rules/coding/CodingTable.h"

namespace Coding {

int32_t ReadThreshold() {
    return ThresholdOf(UserStore().Value(kDrempelKey).toString().toStdString());
}

void StoreThreshold(int32_t drempel) {
    UserStore().SetValue(kDrempelKey, QString::number(ClampThreshold(drempel)));
}

DecisionLevel ReadLevel() {
    return LevelOfText(UserStore().Value(kNiveauKey).toString().toStdString()).value_or(kStandaardNiveau);
}

void StoreLevel(DecisionLevel niveau) {
    UserStore().SetValue(kNiveauKey, QString::fromLatin1(LevelText(niveau).data(), LevelText(niveau).size()));
}

} // namespace Coding
