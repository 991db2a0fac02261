/*
 * Keeps the threshold as text in the per-user store, clamped before writing and interpreted by
 * ThresholdOf on reading.
 */
#include "io/coding/StoredThreshold.h"

#include "rules/coding/CodingTable.h"
#include "io/common/UserStore.h"

namespace Coding {

int32_t ReadThreshold() {
    return ThresholdOf(UserStore().Value(kDrempelKey).toString().toStdString());
}

void StoreThreshold(int32_t drempel) {
    UserStore().SetValue(kDrempelKey, QString::number(ClampThreshold(drempel)));
}

} // namespace Coding
