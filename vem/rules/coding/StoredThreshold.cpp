#include "rules/coding/StoredThreshold.h"

#include "rules/coding/CodingTable.h"
#include "rules/common/UserStore.h"

#include <charconv>

namespace Coding {

int32_t ThresholdOf(std::string_view opgeslagen) {
    int32_t waarde = 0;
    const auto [eind, fout] = std::from_chars(opgeslagen.data(), opgeslagen.data() + opgeslagen.size(), waarde);
    if (fout != std::errc() || eind != opgeslagen.data() + opgeslagen.size())
        return kStandaardDrempel;
    return ClampThreshold(waarde);
}

int32_t ReadThreshold() {
    return ThresholdOf(UserStore().Value(kDrempelKey).toString().toStdString());
}

void StoreThreshold(int32_t drempel) {
    UserStore().SetValue(kDrempelKey, QString::number(ClampThreshold(drempel)));
}

} // namespace Coding
