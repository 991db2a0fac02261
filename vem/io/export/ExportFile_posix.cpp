#include "io/export/ExportFile.h"

#include "rules/text/Text.h"
#include "rules/threads/WorkPool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <vemkern/VemError.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace ExportFile {

namespace {

// One open file descriptor, closed (and so unlocked) at the end of its life.
class Fd {
public:
    explicit Fd(int fd = -1)
        : mFd(fd) {}
    Fd(Fd&& other) noexcept
        : mFd(std::exchange(other.mFd, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        std::swap(mFd, other.mFd);
        return *this;
    }
    ~Fd() {
        if (mFd >= 0)
            ::close(mFd);
    }
    int get() const { return mFd; }
    explicit operator bool() const { return mFd >= 0; }

private:
    int mFd;
};

// What is written and where: the path as chosen, for messages, and its native bytes.
struct Target {
    const char* where;
    QString path;
    QByteArray native;
    QByteArray folder;
};

[[noreturn]] void Fail(int32_t number, const Target& target, const std::string& what, int error) {
    throw vemkern::VemError(number, target.where,
                            what + ": " + FromQt(target.path) + " (" + std::strerror(error) + ")");
}

// Writing through a link writes the file it points to, never replaces the link.
Target TargetOf(const char* where, const QString& path) {
    const Destination destination = DestinationOf(path);
    const Target target{where, path, QFile::encodeName(destination.file),
                        QFile::encodeName(QFileInfo(destination.file).absolutePath())};
    if (!destination.refusedLink.isEmpty())
        throw vemkern::VemError(kErrPathFileAccess, where,
                                "Not following a link of another user in a folder everyone may write: " +
                                    FromQt(destination.refusedLink) + " (chosen as " + FromQt(path) + ")");
    struct stat status {};
    if (destination.viaLink && ::lstat(target.native.constData(), &status) == 0 && S_ISLNK(status.st_mode))
        Fail(kErrPathFileAccess, target, "Cannot open", ELOOP); // links that lead round in a loop
    return target;
}

// ---- following links --------------------------------------------------------------------

// A folder everyone may write, in which only the owner of an entry may remove it (/tmp).
bool IsSharedStickyFolder(const struct stat& folder) {
    return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
}

// Whether the link at `link`, in `folder`, may be followed: as the kernel's protection of
// such links has it, one in a shared sticky folder only when this user or the folder's
// owner made it.
bool MayFollow(const QByteArray& folder, const struct stat& link) {
    struct stat status {};
    if (::stat(folder.isEmpty() ? "/" : folder.constData(), &status) != 0 || !IsSharedStickyFolder(status))
        return true;
    return link.st_uid == ::geteuid() || link.st_uid == status.st_uid;
}

std::deque<QByteArray> PartsOf(const QByteArray& path) {
    std::deque<QByteArray> parts;
    for (const QByteArray& part : path.split('/'))
        if (!part.isEmpty() && part != ".")
            parts.push_back(part);
    return parts;
}

// The link's own text (what it points to); nothing when it cannot be read.
std::optional<QByteArray> LinkText(const QByteArray& link, off_t size) {
    QByteArray text(static_cast<qsizetype>(size > 0 ? size + 1 : 4096), '\0');
    const ssize_t length = ::readlink(link.constData(), text.data(), static_cast<size_t>(text.size()));
    if (length < 0 || length >= text.size())
        return std::nullopt;
    text.truncate(length);
    return text;
}

} // namespace

Destination DestinationOf(const QString& path) {
    constexpr int kMaxLinks = 40; // as the kernel follows at most
    const QByteArray native = QFile::encodeName(path);
    Destination destination;
    QByteArray done = native.startsWith('/') ? QByteArray() : QFile::encodeName(QDir::currentPath());
    std::deque<QByteArray> rest = PartsOf(native);
    int links = 0;
    while (!rest.empty()) {
        const QByteArray part = rest.front();
        rest.pop_front();
        if (part == "..") {
            done.truncate(std::max<qsizetype>(0, done.lastIndexOf('/')));
            continue;
        }
        const QByteArray next = done + '/' + part;
        struct stat status {};
        std::optional<QByteArray> text;
        if (::lstat(next.constData(), &status) != 0 || !S_ISLNK(status.st_mode) || ++links > kMaxLinks ||
            !(text = LinkText(next, status.st_size))) {
            done = next; // the rest is taken as it stands: an opening of it tells what is wrong
            continue;
        }
        if (!MayFollow(done, status)) {
            destination.refusedLink = QFile::decodeName(next);
            break;
        }
        destination.viaLink = true;
        if (text->startsWith('/'))
            done.clear();
        std::deque<QByteArray> target = PartsOf(*text);
        rest.insert(rest.begin(), target.begin(), target.end());
    }
    for (const QByteArray& part : rest)
        done += '/' + part;
    destination.file = destination.viaLink ? QFile::decodeName(done.isEmpty() ? "/" : done) : path;
    return destination;
}

namespace {

bool IsFolderRefusal(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// ---- writing ----------------------------------------------------------------------------

void WriteAll(int fd, std::string_view bytes, const Target& target) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            Fail(kErrPathFileAccess, target, "Cannot write", written < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

ExportContent::Sink SinkInto(int fd, const Target& target) {
    return [fd, &target](std::string_view bytes) {
        WriteAll(fd, bytes, target);
    };
}

// Has the system start putting a file's bytes on disk while more are written, on a pool
// thread, so that the sync that completes the file only waits for the last of them. A
// hint: the sync still decides, and a file system that takes none (or a pool without a
// thread for it) is synced as before.
class EarlyWriteback {
public:
    explicit EarlyWriteback(int fd)
        : mFd(fd) {
        mTask.Post([this] { Run(); });
    }
    ~EarlyWriteback() {
        {
            std::lock_guard lock(mMutex);
            mStop = true;
        }
        mAsked.notify_one();
        mTask.Close();
    }

    // The file's bytes before `length` are complete and may go to disk.
    void CompleteUpTo(off_t length) {
        {
            std::lock_guard lock(mMutex);
            mComplete = length;
        }
        mAsked.notify_one();
    }

private:
    void Run() {
        off_t started = 0;
        std::unique_lock lock(mMutex);
        for (;;) {
            mAsked.wait(lock, [&] { return mStop || mComplete > started; });
            if (mStop)
                return;
            const off_t upTo = mComplete;
            lock.unlock();
            (void)::sync_file_range(mFd, started, upTo - started, SYNC_FILE_RANGE_WRITE);
            started = upTo;
            lock.lock();
        }
    }

    const int mFd;
    std::mutex mMutex;
    std::condition_variable mAsked;
    off_t mComplete = 0;
    bool mStop = false;
    WorkPool::TaskGroup mTask;
};

// Writes a regular file that is synced once complete, handing every few megabytes written
// to an EarlyWriteback.
class DiskWriter {
public:
    DiskWriter(int fd, const Target& target)
        : mFd(fd)
        , mTarget(target)
        , mWritten(std::max<off_t>(0, ::lseek(fd, 0, SEEK_CUR)))
        , mWriteback(fd) {}

    ExportContent::Sink Sink() {
        return [this](std::string_view bytes) {
            Write(bytes);
        };
    }

private:
    static constexpr off_t kStartEvery = off_t{8} << 20;

    void Write(std::string_view bytes) {
        WriteAll(mFd, bytes, mTarget);
        mWritten += static_cast<off_t>(bytes.size());
        if (mWritten - mHanded >= kStartEvery) {
            mWriteback.CompleteUpTo(mWritten);
            mHanded = mWritten;
        }
    }

    const int mFd;
    const Target& mTarget;
    off_t mWritten;    // the file's length so far
    off_t mHanded = 0; // the length last handed to mWriteback
    EarlyWriteback mWriteback;
};

// Produces the content into a regular file that is synced once it is complete.
void ProduceToDisk(int fd, const Target& target, const Producer& produce) {
    DiskWriter writer(fd, target);
    produce(writer.Sink());
}

// Copies `size` bytes from the start of `from` to the current end of `to`: in the kernel
// where the file systems allow it, else through a buffer.
void CopyContent(int from, int to, off_t size, const Target& target) {
    off_t offset = 0;
    while (offset < size) {
        const ssize_t copied =
            ::copy_file_range(from, &offset, to, nullptr, static_cast<size_t>(size - offset), 0);
        if (copied > 0)
            continue;
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied < 0 && errno != EXDEV && errno != ENOSYS && errno != EOPNOTSUPP && errno != EINVAL)
            Fail(kErrPathFileAccess, target, "Cannot write", errno);
        break; // no kernel copy here (or the file ended early): the rest through a buffer
    }
    std::string buffer(1 << 20, '\0');
    while (offset < size) {
        const ssize_t read = ::pread(from, buffer.data(), buffer.size(), offset);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            Fail(kErrPathFileAccess, target, "Cannot read", read < 0 ? errno : EIO);
        WriteAll(to, std::string_view(buffer.data(), static_cast<size_t>(read)), target);
        offset += read;
    }
}

void SyncToDisk(int fd, const Target& target) {
    if (Calls().fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        Fail(kErrPathFileAccess, target, "Cannot complete", errno);
}

// ---- the new content beside the file ----------------------------------------------------

// A file in the target's folder that only this writer sees until it is put in place:
// unnamed where the file system allows it, so that nothing is left when the program dies.
class Beside {
public:
    // Nothing (with errno set) when the folder cannot take a file.
    static std::optional<Beside> Make(const QByteArray& folder) {
        Beside beside;
        beside.mFolder = folder;
        beside.mFd = Fd(::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
        if (!beside.mFd && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
            QByteArray name = folder + "/.vem-XXXXXX";
            beside.mFd = Fd(::mkostemp(name.data(), O_CLOEXEC));
            if (beside.mFd)
                beside.mName = name;
        }
        if (!beside.mFd)
            return std::nullopt; // errno tells why
        return beside;
    }
    Beside(Beside&&) = default;
    ~Beside() {
        if (!mName.isEmpty())
            ::unlink(mName.constData());
    }

    int fd() const { return mFd.get(); }

    // Gives the file its final name: over an existing file (replace) or only where none is
    // (else false, nothing changed). Any other failure raises.
    bool PutInPlace(const Target& target, bool replace) {
        if (mName.isEmpty() && !replace) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(mFd.get());
            if (Calls().linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.native.constData(),
                               AT_SYMLINK_FOLLOW) == 0)
                return true;
            if (errno == EEXIST)
                return false;
            Fail(kErrPathFileAccess, target, "Cannot create", errno);
        }
        NameIt(target);
        if (replace ? Calls().rename(mName.constData(), target.native.constData()) == 0 : NoReplace(target)) {
            mName.clear();
            return true;
        }
        if (errno == EEXIST)
            return false;
        Fail(kErrPathFileAccess, target, replace ? "Cannot complete" : "Cannot create", errno);
    }

private:
    Beside() = default;

    // An unnamed file gets a hidden name of its own first.
    void NameIt(const Target& target) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(mFd.get());
        while (mName.isEmpty()) {
            const QByteArray name =
                mFolder + "/.vem-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
            if (Calls().linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) ==
                0)
                mName = name;
            else if (errno != EEXIST)
                Fail(kErrPathFileAccess, target, "Cannot complete", errno);
        }
    }

    bool NoReplace(const Target& target) {
        if (Calls().renameat2(AT_FDCWD, mName.constData(), AT_FDCWD, target.native.constData(),
                              RENAME_NOREPLACE) == 0)
            return true;
        if (errno != EINVAL && errno != ENOSYS)
            return false;
        // A file system without the no-replace move: a second name, then the first goes.
        if (Calls().link(mName.constData(), target.native.constData()) != 0)
            return false;
        ::unlink(mName.constData());
        return true;
    }

    Fd mFd;
    QByteArray mFolder;
    QByteArray mName; // empty: unnamed, or already in place
};

void SetMode(int fd, mode_t mode, const Target& target) {
    if (::fchmod(fd, mode & 07777) != 0)
        Fail(kErrPathFileAccess, target, "Cannot complete", errno);
}

// Gives the new file the old one's owner and group. False when this user may not (the
// file is another user's, or of a group the user is not in).
bool TakeOwner(int fd, const struct stat& old, const Target& target) {
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        Fail(kErrPathFileAccess, target, "Cannot complete", errno);
    if (now.st_uid == old.st_uid && now.st_gid == old.st_gid)
        return true;
    if (::fchown(fd, old.st_uid, old.st_gid) == 0)
        return true;
    if (errno == EPERM)
        return false;
    Fail(kErrPathFileAccess, target, "Cannot complete", errno);
}

// Copies the old file's extended attributes (access lists among them) to the new one, as
// far as the file system and this user's rights allow: an attribute that cannot be set
// is left out.
void CopyAttributes(int from, int to) {
    const ssize_t size = ::flistxattr(from, nullptr, 0);
    if (size <= 0)
        return;
    std::string names(static_cast<size_t>(size), '\0');
    const ssize_t listed = ::flistxattr(from, names.data(), names.size());
    if (listed <= 0)
        return;
    names.resize(static_cast<size_t>(listed));
    for (size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
        const char* name = names.c_str() + at;
        const ssize_t length = ::fgetxattr(from, name, nullptr, 0);
        if (length < 0)
            continue;
        std::string value(static_cast<size_t>(length), '\0');
        const ssize_t read = ::fgetxattr(from, name, value.data(), value.size());
        if (read >= 0)
            (void)::fsetxattr(to, name, value.data(), static_cast<size_t>(read), 0);
    }
}

// A file with more than one name: replacing it under one name would leave the others with
// the old content.
bool HasOtherNames(const struct stat& status) {
    return status.st_nlink > 1;
}

// The process's file mode mask, read without setting it: umask() can only be read by
// changing it, and any other thread creating a file meanwhile would get the wrong mode.
// Where the kernel does not tell it, the new file is the user's alone.
mode_t FileModeMask() {
    std::FILE* status = std::fopen("/proc/self/status", "re");
    if (!status)
        return 077;
    char line[256];
    unsigned mask = 077;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "Umask: %o", &mask) == 1)
            break;
    std::fclose(status);
    return static_cast<mode_t>(mask);
}

mode_t NewFileMode() {
    return 0666 & ~FileModeMask();
}

// ---- the existing file, locked ----------------------------------------------------------

struct Locked {
    Fd fd;
    struct stat status {};
    bool regular() const { return S_ISREG(status.st_mode); }
};

// Opens the existing file for writing with an exclusive lock on it, waiting for another
// writer to finish. The file that is locked is the one the path names once the lock is
// held (a writer before may have put a new file in its place). Nothing when it is gone.
// Devices and pipes are neither locked nor replaced: they are written as they are.
std::optional<Locked> OpenLocked(const Target& target, const char* what, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        Locked file{Fd(::open(target.native.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC))};
        if (!file.fd && (errno == ENOENT || errno == ENOTDIR))
            return std::nullopt;
        if (!file.fd || ::fstat(file.fd.get(), &file.status) != 0)
            Fail(kErrPathFileAccess, target, what, errno);
        if (!file.regular())
            return file;
        while (::flock(file.fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            if (std::chrono::steady_clock::now() >= deadline)
                Fail(kErrFileInUse, target, "File in use by another writer", EWOULDBLOCK);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Any other locking failure (a file system without locks) goes on unlocked.
        struct stat now {};
        const bool named = ::stat(target.native.constData(), &now) == 0;
        if (named && SameFile(now, file.status))
            return file;
        if (!named && errno == ENOENT)
            return std::nullopt;
    }
}

// Writes the content in place, at the current position (devices and pipes).
void WriteInPlace(const Locked& file, const Target& target, const Producer& produce) {
    produce(SinkInto(file.fd.get(), target));
}

// Adds the content at the end of a regular file in place; on a failure the file is cut
// back to its old length.
void AppendInPlace(const Locked& file, const Target& target, const Producer& produce) {
    const int fd = file.fd.get();
    if (::lseek(fd, 0, SEEK_END) < 0)
        Fail(kErrPathFileAccess, target, "Cannot open for appending", errno);
    try {
        ProduceToDisk(fd, target, produce);
        SyncToDisk(fd, target);
    } catch (...) {
        (void)::ftruncate(fd, file.status.st_size);
        throw;
    }
}

// Rewrites a regular file in place (its folder cannot take a file beside it). The content
// is made first in the system's temporary folder, so that a failure while making it leaves
// the file alone, and its space is reserved before the old content is overwritten.
void RewriteInPlace(const Locked& file, const Target& target, const Producer& produce) {
    const QByteArray temporary = QFile::encodeName(QDir::tempPath());
    auto content = Beside::Make(temporary);
    if (!content)
        Fail(kErrPathFileAccess, target, "Cannot create", errno);
    produce(SinkInto(content->fd(), target));
    const off_t size = ::lseek(content->fd(), 0, SEEK_CUR);
    const int fd = file.fd.get();
    if (size > file.status.st_size && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
        errno != EOPNOTSUPP)
        Fail(kErrPathFileAccess, target, "Cannot write", errno);
    if (::lseek(fd, 0, SEEK_SET) < 0)
        Fail(kErrPathFileAccess, target, "Cannot write", errno);
    CopyContent(content->fd(), fd, size, target);
    if (::ftruncate(fd, size) != 0)
        Fail(kErrPathFileAccess, target, "Cannot write", errno);
    SyncToDisk(fd, target);
}

using InPlace = void (*)(const Locked& file, const Target& target, const Producer& produce);

// The new content of a locked file, beside it (after the old content when keepOld) and then
// in its place, with the old file's owner, group, mode and extended attributes. Devices and
// pipes are written as they are; inPlace writes the file itself where a new file cannot
// take its place: in a folder that takes no new file, for a file with other names (hard
// links, which must all see the new content) and for one whose owner this user cannot give
// a new file.
void ReplaceContent(const Locked& file, const Target& target, const char* what, const Producer& produce,
                    InPlace inPlace, bool keepOld) {
    if (!file.regular()) {
        WriteInPlace(file, target, produce);
        return;
    }
    if (HasOtherNames(file.status)) {
        inPlace(file, target, produce);
        return;
    }
    auto beside = Beside::Make(target.folder);
    if (!beside && IsFolderRefusal(errno)) {
        inPlace(file, target, produce);
        return;
    }
    if (!beside)
        Fail(kErrPathFileAccess, target, what, errno);
    // A file this user cannot give the old one's owner is written in place, which keeps it.
    if (!TakeOwner(beside->fd(), file.status, target)) {
        inPlace(file, target, produce);
        return;
    }
    if (keepOld)
        CopyContent(file.fd.get(), beside->fd(), file.status.st_size, target);
    ProduceToDisk(beside->fd(), target, produce);
    CopyAttributes(file.fd.get(), beside->fd());
    SetMode(beside->fd(), file.status.st_mode, target);
    SyncToDisk(beside->fd(), target);
    beside->PutInPlace(target, true);
}

} // namespace

FileCalls& Calls() {
    static FileCalls calls{::fsync, ::rename, ::renameat2, ::linkat, ::link};
    return calls;
}

bool Exists(const QString& path) {
    return QFileInfo::exists(path);
}

bool CreateNew(const QString& path, const Producer& produce) {
    const Target target = TargetOf("ExportFile.CreateNew", path);
    auto beside = Beside::Make(target.folder);
    if (!beside)
        Fail(kErrPathFileAccess, target, "Cannot create", errno);
    ProduceToDisk(beside->fd(), target, produce);
    SetMode(beside->fd(), NewFileMode(), target);
    SyncToDisk(beside->fd(), target);
    return beside->PutInPlace(target, false);
}

bool Overwrite(const QString& path, const Producer& produce, std::chrono::milliseconds wait) {
    const Target target = TargetOf("ExportFile.Overwrite", path);
    const auto file = OpenLocked(target, "Cannot create", wait);
    if (!file)
        return false;
    ReplaceContent(*file, target, "Cannot create", produce, RewriteInPlace, false);
    return true;
}

void AppendToExisting(const QString& path, const Producer& produce, std::chrono::milliseconds wait) {
    const Target target = TargetOf("ExportFile.AppendToExisting", path);
    const auto file = OpenLocked(target, "Cannot open for appending", wait);
    if (!file)
        Fail(kErrFileNotFound, target, "File not found", ENOENT);
    ReplaceContent(*file, target, "Cannot open for appending", produce, AppendInPlace, true);
}

} // namespace ExportFile
