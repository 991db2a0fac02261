#pragma once

#include "rules/export/ExportContent.h"

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

// The export file on disk. Paths are native, exactly as the save dialog returns them.
// A failure throws vemkern::VemError with one of the numbers below, the path and the
// system's reason. A path through a link that DestinationOf refuses is not written
// (kErrPathFileAccess).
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

// The system calls that decide whether a new content is on disk before it takes the old
// one's place: the writer makes them through this table, which holds the system's own
// calls unless a test put recording ones in their place.
struct FileCalls {
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*renameat2)(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags);
    int (*linkat)(int fromFolder, const char* from, int toFolder, const char* to, int flags);
    int (*link)(const char* from, const char* to);
};
FileCalls& Calls();

// Where a write to a path goes: the file its links lead to. A link that lies in a folder
// everyone may write with the sticky bit set (as /tmp) and that is owned neither by this
// user nor by the folder's owner is not followed, as the kernel's protection of such links
// does for opens: another user could have put it there to have this user's program (the
// superuser's above all) write over a file of their choosing.
struct Destination {
    QString file;         // the path with every link in it followed (as far as it exists)
    bool viaLink = false; // a link was followed on the way
    QString refusedLink;  // the link that is not followed; empty when none is refused
};
Destination DestinationOf(const QString& path);

bool Exists(const QString& path);

// Writes a new file. False, with nothing written, when a file of that name appeared
// meanwhile: it is never replaced unasked.
bool CreateNew(const QString& path, const Producer& produce);

// Replaces the content of an existing file, keeping its owner, group, permissions and
// extended attributes. False, with nothing written, when the file is gone. In a folder
// that cannot be written, for a file with more than one name (hard links) and for one
// whose owner this user cannot give a new file, the file itself is rewritten; it keeps its
// old content when that fails, as far as the space for the new content can be reserved
// first.
bool Overwrite(const QString& path, const Producer& produce, std::chrono::milliseconds wait = kWriterWait);

// Adds to the end of an existing file; a missing file is not created. The old content is
// copied (by the kernel where it can) into the new file beside, which takes the old one's
// owner, group, permissions and extended attributes; where a file cannot be rewritten
// beside (as for Overwrite) the rows are added in place, and taken off again when that fails.
void AppendToExisting(const QString& path, const Producer& produce,
                      std::chrono::milliseconds wait = kWriterWait);

} // namespace ExportFile
