#pragma once

#include "rules/export/ExportContent.h"

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

// The export file on disk. Paths are native, exactly as the save dialog returns them.
// A failure throws vemkern::VemError with one of the numbers below, the path and the
// system's reason.
//
// Every new content is written beside the file and put in its place only when complete,
// so that a failure, or the program being killed, leaves the old file as it was. Writers
// of one file take turns: a writer holds an exclusive lock on the existing file while it
// writes, and a second writer waits for it (at most `wait`) or is told the file is in use.
namespace ExportFile {

inline constexpr int32_t kErrFileNotFound = 53;   // the file to append to does not exist
inline constexpr int32_t kErrFileInUse = 70;      // another writer keeps the file for too long
inline constexpr int32_t kErrPathFileAccess = 75; // the file cannot be opened, written or put in place

inline constexpr std::chrono::milliseconds kWriterWait{10000};

// Produces the file's bytes into the sink it is given.
using Producer = std::function<void(const ExportContent::Sink& sink)>;

bool Exists(const QString& path);

// Writes a new file. False, with nothing written, when a file of that name appeared
// meanwhile: it is never replaced unasked.
bool CreateNew(const QString& path, const Producer& produce);

// Replaces the content of an existing file, keeping its permissions. False, with nothing
// written, when the file is gone. In a folder that cannot be written the file itself is
// rewritten; it keeps its old content when that fails, as far as the space for the new
// content can be reserved first.
bool Overwrite(const QString& path, const Producer& produce, std::chrono::milliseconds wait = kWriterWait);

// Adds to the end of an existing file; a missing file is not created. The old content is
// copied (by the kernel where it can) into the new file beside; in a folder that cannot be
// written the rows are added in place, and taken off again when that fails.
void AppendToExisting(const QString& path, const Producer& produce,
                      std::chrono::milliseconds wait = kWriterWait);

} // namespace ExportFile
