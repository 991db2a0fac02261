#pragma once

#include "rules/coding/DecisionLevel.h"

#include <cstdint>

// The coding window's threshold and decision level, remembered per user beside the options
// (Settings/CoderenDrempel, Settings/CoderenNiveau); kStandaardDrempel and kStandaardNiveau
// until one is stored.
namespace Coding {

inline constexpr const char* kDrempelKey = "Settings/CoderenDrempel";
inline constexpr const char* kNiveauKey = "Settings/CoderenNiveau";

int32_t ReadThreshold();
void StoreThreshold(int32_t drempel);
DecisionLevel ReadLevel();
void StoreLevel(DecisionLevel niveau);

} // namespace Coding
