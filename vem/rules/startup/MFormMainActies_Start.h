#pragma once

#include <string>

// The start-up procedures of the shared module.
namespace MFormMainActies {

// The opening-screen item that opens required file `entry` (1-based), or -1 when no item
// does (data files, the abbreviations and help documents).
int OpeningsschermItem(int entry);

} // namespace MFormMainActies
