/*
 * Keeps the threshold in QSettings as text and clamps it both when storing and when reading, so a
 * value changed outside the program still comes out between 0 and 100.
 */
#include "rules/coding/StoredThreshold.h"

#include "rules/coding/CodingTable.h"

#include <QSettings>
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
    // A key that was never stored gives a text without digits, hence the default.
    return ThresholdOf(QSettings("VEM", "VEM").value(kDrempelKey).toString().toStdString());
}

void StoreThreshold(int32_t drempel) {
    QSettings("VEM", "VEM").setValue(kDrempelKey, QString::number(ClampThreshold(drempel)));
}

} // namespace Coding
