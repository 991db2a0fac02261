#pragma once

#include <cstdint>

// The coding window's threshold, remembered per user beside the options
// (Settings/CoderenDrempel); kStandaardDrempel until one is stored.
namespace Coding {

inline constexpr const char* kDrempelKey = "Settings/CoderenDrempel";

int32_t ReadThreshold();
void StoreThreshold(int32_t drempel);

} // namespace Coding
