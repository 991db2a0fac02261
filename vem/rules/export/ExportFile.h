#pragma once

#include "rules/export/ExportContent.h"

#include <cstdint>
#include <functional>
#include <string>

// The export file on disk. Paths are 8-bit text as the save dialog returns them. A
// failure throws vemkern::VemError with one of the numbers below, the path and the
// system's reason.
namespace ExportFile {

inline constexpr int32_t kErrFileNotFound = 53;   // the file to append to does not exist
inline constexpr int32_t kErrPathFileAccess = 75; // the file cannot be opened, written or put in place

// Produces the file's bytes into the sink it is given.
using Producer = std::function<void(const ExportContent::Sink& sink)>;

bool Exists(const std::string& path);

// Writes a new file, or a new content for an existing one, beside it and moves it into
// place only when complete: after a failure the old file is as it was.
void CreateOrOverwrite(const std::string& path, const Producer& produce);

// Adds to the end of an existing file; a missing file is not created.
void AppendToExisting(const std::string& path, const Producer& produce);

} // namespace ExportFile
