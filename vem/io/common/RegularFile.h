#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

// Reading only regular files: a FIFO would block the program for good and a device such
// as /dev/zero never ends, and a link to either is no better. Links to regular files are
// followed. Nothing here ever blocks on what a path names.

// What tells one version of a file from another without reading it.
struct FileStamp {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0; // last modification, in nanoseconds since the epoch
    bool operator==(const FileStamp&) const = default;
};

// True when path names a regular file (after following links).
bool IsRegularFile(const QString& path);

// The stamp of the regular file at path; nothing for anything else.
std::optional<FileStamp> StampOfRegularFile(const QString& path);

// Opens the regular file at path for reading into file (closed first); false, with file
// closed, when path names no regular file or it cannot be opened. stamp, when given,
// receives the open file's stamp.
bool OpenRegularFile(QFile& file, const QString& path, FileStamp* stamp = nullptr);

// The whole content of the regular file at path, and its stamp as it was read; nothing
// when path names no regular file, the file is larger than maxSize bytes, or it cannot be
// read.
struct RegularFileContent {
    QByteArray bytes;
    FileStamp stamp;
};
std::optional<RegularFileContent> ReadRegularFile(const QString& path, int64_t maxSize = INT64_MAX);

// What keeps the file at path from being read, for telling the user.
struct ReadProblem {
    enum class Kind {
        Missing,         // nothing at path (or a link to nothing)
        Folder,          // a folder
        NotARegularFile, // a FIFO, a device or a socket
        CannotOpen,      // there, but the system refuses it (no permission, a loop of links, ...)
    };
    Kind kind;
    int error = 0; // the system's error number, where it gave one
    // The system's reason, as it words it ("Permission denied").
    std::string Reason() const;
};
// Nothing when path names a regular file that can be opened for reading.
std::optional<ReadProblem> ProblemReading(const QString& path);

// Positional reads of an open file (the file's own position is not used, so that threads
// may read one file side by side). ReadAt reads up to count bytes at offset: the number
// read, 0 at the end, -1 with errno set on a failure; ReadFully reads on until count bytes
// or the end.
int64_t ReadAt(int fd, char* into, size_t count, int64_t offset);
int64_t ReadFully(int fd, char* into, size_t count, int64_t offset);
// The size of the open file; -1 with errno set when the system cannot tell it.
int64_t SizeOfOpenFile(int fd);
// Opens the file of that name (as the library's readers take it) for reading: a file
// descriptor, or -1 with errno set. CloseFile closes it.
int OpenForReading(const std::string& name);
void CloseFile(int fd);
