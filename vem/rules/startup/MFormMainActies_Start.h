#pragma once

#include <string>

// The start-up procedures of the shared module.
namespace MFormMainActies {

// True when a regular file exists at the program folder followed directly by
// relativePath (settings folder values carry their own separators): a folder, a FIFO, a
// device or a link to one counts as missing.
bool BestandAanwezig(const std::string& relativePath);

// The opening-screen item that opens required file `entry` (1-based), or -1 when no item
// does (data files, the abbreviations and help documents).
int OpeningsschermItem(int entry);

} // namespace MFormMainActies
