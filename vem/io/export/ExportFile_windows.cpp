#include "io/export/ExportFile.h"

#include "io/common/WindowsPath.h"
#include "rules/text/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <vemkern/VemError.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>
#include <windows.h>

namespace ExportFile {

namespace {

// One open handle, closed (and so unlocked) at the end of its life.
class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE)
        : mHandle(handle) {}
    Handle(Handle&& other) noexcept
        : mHandle(std::exchange(other.mHandle, INVALID_HANDLE_VALUE)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(mHandle, other.mHandle);
        return *this;
    }
    ~Handle() { Close(); }
    void Close() {
        if (mHandle != INVALID_HANDLE_VALUE)
            ::CloseHandle(std::exchange(mHandle, INVALID_HANDLE_VALUE));
    }
    HANDLE get() const { return mHandle; }
    explicit operator bool() const { return mHandle != INVALID_HANDLE_VALUE; }

private:
    HANDLE mHandle;
};

// What is written and where: the path as chosen, for messages, and as the system takes it.
struct Target {
    const char* where;
    QString path;
    std::wstring native;
    QString folder;
};

std::string Shown(const QString& path) {
    return FromQt(QDir::toNativeSeparators(path));
}

[[noreturn]] void Fail(int32_t number, const Target& target, const std::string& what, DWORD error) {
    if (IsSharingError(error))
        throw vemkern::VemError(kErrFileInUse, target.where,
                                Shown(target.path) +
                                    " is geopend in een ander programma; sluit het en probeer opnieuw");
    std::string reason = std::strerror(ErrnoOf(error));
    const DWORD attributes = ::GetFileAttributesW(target.native.c_str());
    if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_READONLY))
        reason = "the file is read-only";
    throw vemkern::VemError(number, target.where, what + ": " + Shown(target.path) + " (" + reason + ")");
}

// A name Windows gives no file: a device's (CON, NUL, COM1, LPT1 ..., with any extension),
// one with a character Windows forbids, or one ending in a space or a full stop.
std::optional<std::string> NameProblem(const QString& name) {
    static const QString kForbidden = QStringLiteral("<>:\"/\\|?*");
    for (const QChar c : name)
        if (c.unicode() < 32 || kForbidden.contains(c))
            return "a character Windows does not allow in a file name";
    if (name.endsWith(' ') || name.endsWith('.'))
        return "Windows does not allow a file name that ends in a space or a full stop";
    const QString device = name.section('.', 0, 0).trimmed().toUpper();
    static const std::array<const char*, 4> kDevices{"CON", "PRN", "AUX", "NUL"};
    const bool numbered = device.size() == 4 && (device.startsWith("COM") || device.startsWith("LPT")) &&
                          device[3] >= '1' && device[3] <= '9';
    if (numbered || std::any_of(kDevices.begin(), kDevices.end(), [&](const char* d) { return device == d; }))
        return "a name Windows keeps for a device";
    return std::nullopt;
}

Target TargetOf(const char* where, const QString& path) {
    const QFileInfo info(path);
    if (const auto problem = NameProblem(info.fileName()))
        throw vemkern::VemError(kErrPathFileAccess, where,
                                "Cannot create: " + Shown(path) + " (" + *problem + ")");
    return {where, path, WindowsPath(path), info.absolutePath()};
}

void WriteAll(HANDLE file, std::string_view bytes, const Target& target) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD asked = DWORD(std::min<size_t>(bytes.size(), size_t{1} << 30));
        if (!::WriteFile(file, bytes.data(), asked, &written, nullptr))
            Fail(kErrPathFileAccess, target, "Cannot write", ::GetLastError());
        if (written == 0)
            Fail(kErrPathFileAccess, target, "Cannot write", ERROR_DISK_FULL);
        bytes.remove_prefix(written);
    }
}

void Produce(HANDLE file, const Target& target, const Producer& produce) {
    produce([file, &target](std::string_view bytes) { WriteAll(file, bytes, target); });
}

void SyncToDisk(HANDLE file, const Target& target) {
    if (!::FlushFileBuffers(file))
        Fail(kErrPathFileAccess, target, "Cannot complete", ::GetLastError());
}

int64_t SizeOf(HANDLE file, const Target& target) {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file, &size))
        Fail(kErrPathFileAccess, target, "Cannot read", ::GetLastError());
    return size.QuadPart;
}

void MoveTo(HANDLE file, int64_t offset, const Target& target) {
    LARGE_INTEGER at{};
    at.QuadPart = offset;
    if (!::SetFilePointerEx(file, at, nullptr, FILE_BEGIN))
        Fail(kErrPathFileAccess, target, "Cannot write", ::GetLastError());
}

// Copies the first `size` bytes of `from` to the current position of `to`.
void CopyContent(HANDLE from, HANDLE to, int64_t size, const Target& target) {
    std::string buffer(1 << 20, '\0');
    for (int64_t offset = 0; offset < size;) {
        OVERLAPPED at{};
        at.Offset = DWORD(uint64_t(offset) & 0xFFFFFFFFu);
        at.OffsetHigh = DWORD(uint64_t(offset) >> 32);
        DWORD read = 0;
        const DWORD asked = DWORD(std::min<int64_t>(int64_t(buffer.size()), size - offset));
        if (!::ReadFile(from, buffer.data(), asked, &read, &at) || read == 0)
            Fail(kErrPathFileAccess, target, "Cannot read", read == 0 ? ERROR_HANDLE_EOF : ::GetLastError());
        WriteAll(to, std::string_view(buffer.data(), read), target);
        offset += read;
    }
}

// Whether the system deletes the file when its last handle closes: set while the new
// content is written, so that nothing is left when the program dies, and cleared before
// the file is put in place.
void DeleteOnClose(HANDLE file, bool remove) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = remove;
    (void)::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

// ---- the new content beside the file ----------------------------------------------------

// A file in a folder that only this writer uses until it is put in place.
class Beside {
public:
    // Nothing, with the system's error, when the folder cannot take a file.
    static std::optional<Beside> Make(const QString& folder, DWORD& error) {
        Beside beside;
        while (!beside.mFile) {
            beside.mPath = WindowsPath(
                folder + "/.vem-" + QString::number(QRandomGenerator::global()->generate64(), 36) + ".tmp");
            beside.mFile = Handle(::CreateFileW(beside.mPath.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                                0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
            if (!beside.mFile && ::GetLastError() != ERROR_FILE_EXISTS) {
                error = ::GetLastError();
                return std::nullopt;
            }
        }
        DeleteOnClose(beside.mFile.get(), true);
        return beside;
    }
    Beside(Beside&&) = default;
    ~Beside() {
        if (!mPath.empty() && mFile) {
            DeleteOnClose(mFile.get(), true);
            mFile.Close();
        } else if (!mPath.empty()) {
            ::DeleteFileW(mPath.c_str());
        }
    }

    HANDLE get() const { return mFile.get(); }

    // Puts the complete file in place of the old one (replace: ReplaceFileW, which keeps the
    // old file's access list, attributes and streams) or where no file is (else false,
    // nothing changed).
    bool PutInPlace(const Target& target, bool replace) {
        SyncToDisk(mFile.get(), target);
        DeleteOnClose(mFile.get(), false);
        mFile.Close();
        const bool done = replace
                              ? ::ReplaceFileW(target.native.c_str(), mPath.c_str(), nullptr,
                                               REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                              : ::MoveFileExW(mPath.c_str(), target.native.c_str(), MOVEFILE_WRITE_THROUGH);
        if (done) {
            mPath.clear();
            return true;
        }
        const DWORD error = ::GetLastError();
        if (!replace && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS))
            return false;
        Fail(kErrPathFileAccess, target, replace ? "Cannot complete" : "Cannot create", error);
    }

private:
    Beside() = default;

    Handle mFile;
    std::wstring mPath; // empty once in place
};

// ---- the existing file, locked ----------------------------------------------------------

struct Locked {
    Handle file;
    BY_HANDLE_FILE_INFORMATION info{};
    bool regular = true;
};

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow;
}

bool LockWhole(HANDLE file) {
    OVERLAPPED at{};
    return ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                        &at);
}

// Opens the existing file for writing with an exclusive lock on it (LockFileEx), waiting
// for another writer to finish; the file locked is the one the path names once the lock is
// held. Nothing when it is gone. A file another program holds without sharing fails at
// once, with a message that says so.
std::optional<Locked> OpenLocked(const Target& target, const char* what, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        Locked locked{Handle(::CreateFileW(target.native.c_str(), GENERIC_READ | GENERIC_WRITE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))};
        if (!locked.file) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
                return std::nullopt;
            Fail(kErrPathFileAccess, target, what, error);
        }
        if (::GetFileType(locked.file.get()) != FILE_TYPE_DISK) {
            locked.regular = false; // a device: written as it is
            return locked;
        }
        while (!LockWhole(locked.file.get())) {
            if (::GetLastError() != ERROR_LOCK_VIOLATION && ::GetLastError() != ERROR_IO_PENDING)
                break; // a file system without locks: on unlocked
            if (std::chrono::steady_clock::now() >= deadline)
                throw vemkern::VemError(kErrFileInUse, target.where,
                                        "File in use by another writer: " + Shown(target.path));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!::GetFileInformationByHandle(locked.file.get(), &locked.info))
            Fail(kErrPathFileAccess, target, what, ::GetLastError());
        Handle now(::CreateFileW(target.native.c_str(), 0,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        BY_HANDLE_FILE_INFORMATION nowInfo{};
        if (now && ::GetFileInformationByHandle(now.get(), &nowInfo) && SameFile(nowInfo, locked.info))
            return locked;
        if (!now && ::GetLastError() == ERROR_FILE_NOT_FOUND)
            return std::nullopt;
    }
}

// Rewrites the file itself (its folder takes no new file): the content is made first in
// the temporary folder, so that a failure while making it leaves the file alone.
void RewriteInPlace(const Locked& file, const Target& target, const Producer& produce) {
    DWORD error = 0;
    auto content = Beside::Make(QDir::tempPath(), error);
    if (!content)
        Fail(kErrPathFileAccess, target, "Cannot create", error);
    Produce(content->get(), target, produce);
    const int64_t size = SizeOf(content->get(), target);
    MoveTo(file.file.get(), 0, target);
    CopyContent(content->get(), file.file.get(), size, target);
    if (!::SetEndOfFile(file.file.get()))
        Fail(kErrPathFileAccess, target, "Cannot write", ::GetLastError());
    SyncToDisk(file.file.get(), target);
}

// Adds the content at the end of the file itself; on a failure it is cut back to its old length.
void AppendInPlace(const Locked& file, const Target& target, const Producer& produce) {
    const int64_t size = SizeOf(file.file.get(), target);
    MoveTo(file.file.get(), size, target);
    try {
        Produce(file.file.get(), target, produce);
        SyncToDisk(file.file.get(), target);
    } catch (...) {
        MoveTo(file.file.get(), size, target);
        (void)::SetEndOfFile(file.file.get());
        throw;
    }
}

using InPlace = void (*)(const Locked& file, const Target& target, const Producer& produce);

// The new content beside the locked file (after the old content when keepOld), then in its
// place; in place where the folder takes no new file, and for a device.
void ReplaceContent(const Locked& file, const Target& target, const char* what, const Producer& produce,
                    InPlace inPlace, bool keepOld) {
    if (!file.regular) {
        Produce(file.file.get(), target, produce);
        return;
    }
    DWORD error = 0;
    auto beside = Beside::Make(target.folder, error);
    if (!beside && (error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT)) {
        inPlace(file, target, produce);
        return;
    }
    if (!beside)
        Fail(kErrPathFileAccess, target, what, error);
    if (keepOld)
        CopyContent(file.file.get(), beside->get(), SizeOf(file.file.get(), target), target);
    Produce(beside->get(), target, produce);
    beside->PutInPlace(target, true);
}

} // namespace

Destination DestinationOf(const QString& path) {
    // Links on Windows need rights users seldom have; ReplaceFileW replaces what the path names.
    return {path, false, {}};
}

bool Exists(const QString& path) {
    return QFileInfo::exists(path);
}

bool CreateNew(const QString& path, const Producer& produce) {
    const Target target = TargetOf("ExportFile.CreateNew", path);
    DWORD error = 0;
    auto beside = Beside::Make(target.folder, error);
    if (!beside)
        Fail(kErrPathFileAccess, target, "Cannot create", error);
    Produce(beside->get(), target, produce);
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
        throw vemkern::VemError(kErrFileNotFound, target.where, "File not found: " + Shown(path));
    ReplaceContent(*file, target, "Cannot open for appending", produce, AppendInPlace, true);
}

} // namespace ExportFile
