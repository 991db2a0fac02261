#pragma once

#include <cstdint>
#include <string_view>

// The coding window's threshold, remembered per user beside the options
// (Settings/CoderenDrempel); kStandaardDrempel until one is stored.
namespace Coding {

inline constexpr const char* kDrempelKey = "Settings/CoderenDrempel";

// A stored value as a threshold: a whole number, clamped to 0 to 100; anything else
// (nothing stored, a word, a number beyond 32 bits) the default.
int32_t ThresholdOf(std::string_view opgeslagen);
int32_t ReadThreshold();
void StoreThreshold(int32_t drempel);

} // namespace Coding
