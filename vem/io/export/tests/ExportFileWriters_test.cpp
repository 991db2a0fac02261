#include "io/export/ExportFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vemkern/VemError.h>
#include <vemkern/testing/Raised.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <functional>
#include <grp.h>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

using namespace std::chrono_literals;

const std::string kOld = "oude regel\r\n";

// Row i of one writer: a line naming the writer.
std::string Row(char writer, int i) {
    return std::string(1, writer) + std::to_string(i) + std::string(90, writer) + "\r\n";
}

// The rows one writer produces.
std::string Rows(char writer, int count) {
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += Row(writer, i);
    return rows;
}

// Writes the rows one by one, pausing after each so that other writers overlap it, and
// tells through `started` (a pipe) when the first row is out.
ExportFile::Producer SlowRows(char writer, int count, int started = -1) {
    return [=](const ExportContent::Sink& sink) {
        for (int i = 0; i < count; ++i) {
            sink(Row(writer, i));
            if (i == 0 && started >= 0)
                (void)::write(started, "x", 1);
            std::this_thread::sleep_for(200us);
        }
    };
}

// A second program writing the same file: a child process that runs `write` and ends with
// its outcome (0 done, 1 a failure, 2 a file appeared / was gone).
class Writer {
public:
    explicit Writer(const std::function<bool(int started)>& write) {
        int pipeEnds[2];
        EXPECT_EQ(::pipe(pipeEnds), 0);
        mPid = ::fork();
        if (mPid == 0) {
            ::close(pipeEnds[0]);
            int code = 1;
            try {
                code = write(pipeEnds[1]) ? 0 : 2;
            } catch (const vemkern::VemError&) {
            }
            ::_exit(code);
        }
        ::close(pipeEnds[1]);
        mStarted = pipeEnds[0];
    }
    ~Writer() {
        if (mPid > 0 && !mWaited)
            Outcome();
        ::close(mStarted);
    }
    // Waits until the writer has written its first chunk.
    void WaitUntilWriting() const {
        char c;
        ASSERT_EQ(::read(mStarted, &c, 1), 1);
    }
    int Outcome() {
        int status = 0;
        ::waitpid(mPid, &status, 0);
        mWaited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    void Kill() const { ::kill(mPid, SIGKILL); }

private:
    pid_t mPid = -1;
    int mStarted = -1;
    bool mWaited = false;
};

class ExportFileWriters : public testing::Test {
protected:
    QString Path(const char* name = "lijst.txt") const { return dir.filePath(name); }
    void WriteOld() const {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kOld.data(), static_cast<qint64>(kOld.size()));
    }
    std::string Content() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(none)";
    }
    QStringList Entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
};

// Two programs at once on one file: the second waits for the first, so the result is one
// writer's rows after the other's (or, for saves, one writer's content), never mixed.
TEST_F(ExportFileWriters, TwoWritersOfOneFileTakeTurns) {
    constexpr int kRows = 300;
    const std::string a = Rows('A', kRows), b = Rows('B', kRows);
    const struct {
        const char* name;
        bool appendA, appendB;
        std::string expected;
    } cases[] = {
        {"append and append", true, true, kOld + a + b},
        {"save and save", false, false, b},
        {"save and append", false, true, a + b},
        {"append and save", true, false, b},
    };
    for (const auto& c : cases) {
        WriteOld();
        const auto run = [&](bool append, char writer) {
            return [&, append, writer](int started) {
                if (append)
                    ExportFile::AppendToExisting(Path(), SlowRows(writer, kRows, started));
                else
                    return ExportFile::Overwrite(Path(), SlowRows(writer, kRows, started));
                return true;
            };
        };
        Writer first(run(c.appendA, 'A'));
        first.WaitUntilWriting();
        Writer second(run(c.appendB, 'B'));
        EXPECT_EQ(first.Outcome(), 0) << c.name;
        EXPECT_EQ(second.Outcome(), 0) << c.name;
        EXPECT_TRUE(Content() == c.expected) << c.name << ": " << Content().size() << " bytes";
        EXPECT_EQ(Entries(), QStringList{"lijst.txt"}) << c.name;
    }
}

// Two programs making the same new file: the first to finish has it; the other is told
// (and would ask again) instead of replacing it.
TEST_F(ExportFileWriters, ANewFileIsNeverReplacedByASecondNewFile) {
    constexpr int kRows = 300;
    Writer slow([&](int started) { return ExportFile::CreateNew(Path(), SlowRows('A', kRows, started)); });
    slow.WaitUntilWriting();
    EXPECT_TRUE(ExportFile::CreateNew(Path(), SlowRows('B', 3)));
    EXPECT_EQ(slow.Outcome(), 2) << "the file appeared while it was writing";
    EXPECT_EQ(Content(), Rows('B', 3));
    EXPECT_EQ(Entries(), QStringList{"lijst.txt"});
}

// A writer that is killed leaves the old file, or (once it has put the new one in place)
// the old file and every new row; never part of them, and nothing else in the folder.
TEST_F(ExportFileWriters, AWriterKilledDuringAnAppendLeavesTheOldFileOrAllOfTheNew) {
    constexpr int kRows = 2000;
    const std::string all = kOld + Rows('A', kRows);
    bool sawOld = false;
    for (const std::chrono::microseconds delay :
         {0us, 300us, 1000us, 5000us, 20000us, 100000us, 400000us, 2000000us}) {
        WriteOld();
        Writer writer([&](int started) {
            ExportFile::AppendToExisting(Path(), SlowRows('A', kRows, started));
            return true;
        });
        writer.WaitUntilWriting();
        std::this_thread::sleep_for(delay);
        writer.Kill();
        writer.Outcome();
        const std::string after = Content();
        EXPECT_TRUE(after == kOld || after == all) << delay.count() << " us: " << after.size() << " bytes";
        sawOld = sawOld || after == kOld;
        EXPECT_EQ(Entries(), QStringList{"lijst.txt"}) << delay.count() << " us";
    }
    EXPECT_TRUE(sawOld) << "no writer was killed while writing";
}

// A writer that keeps the file longer than a second writer waits: the second is told the
// file is in use, and the file is the first one's.
TEST_F(ExportFileWriters, ASecondWriterIsToldTheFileIsInUse) {
    WriteOld();
    const int fd = ::open(QFile::encodeName(Path()).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0); // another program is writing
    for (const bool append : {true, false}) {
        const vemkern::VemError e = vemkern::Raised([&] {
            if (append)
                ExportFile::AppendToExisting(Path(), SlowRows('B', 3), 100ms);
            else
                ExportFile::Overwrite(Path(), SlowRows('B', 3), 100ms);
        });
        EXPECT_EQ(e.Number(), ExportFile::kErrFileInUse);
        EXPECT_EQ(e.Description().rfind("File in use by another writer: " + Path().toStdString(), 0), 0u)
            << e.Description();
    }
    ::close(fd);
    EXPECT_EQ(Content(), kOld);
}

// A content of many megabytes goes to disk in steps while it is still being written: the
// file gets every byte in order, and a failure after some of the steps leaves the old file
// (or no file) as it was, with nothing else left in the folder.
TEST_F(ExportFileWriters, ALongContentArrivesWholeOrLeavesTheOldFile) {
    const std::string rows = Rows('A', 200000); // about 20 MB
    constexpr size_t kPiece = 700 * 1024;
    const auto produce = [&](size_t failAt) -> ExportFile::Producer {
        return [&rows, failAt](const ExportContent::Sink& sink) {
            for (size_t at = 0; at < rows.size(); at += kPiece) {
                if (at >= failAt)
                    throw vemkern::VemError(ExportFile::kErrPathFileAccess, "test", "the rows ran out");
                sink(std::string_view(rows).substr(at, kPiece));
            }
        };
    };
    const struct {
        const char* name;
        bool old;
        std::function<void(const ExportFile::Producer&)> write;
        std::string whole;
    } cases[] = {
        {"new file", false, [&](const auto& p) { EXPECT_TRUE(ExportFile::CreateNew(Path(), p)); }, rows},
        {"overwrite", true, [&](const auto& p) { EXPECT_TRUE(ExportFile::Overwrite(Path(), p)); }, rows},
        {"append", true, [&](const auto& p) { ExportFile::AppendToExisting(Path(), p); }, kOld + rows},
    };
    for (const auto& c : cases) {
        for (const bool fails : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (fails ? ", failing" : ""));
            QFile::remove(Path());
            if (c.old)
                WriteOld();
            if (fails)
                EXPECT_THROW(c.write(produce(12 << 20)), vemkern::VemError);
            else
                c.write(produce(rows.size()));
            const std::string expected = !fails ? c.whole : c.old ? kOld : "(none)";
            EXPECT_TRUE(Content() == expected) << Content().size() << " bytes";
            EXPECT_EQ(Entries(), expected == "(none)" ? QStringList() : QStringList{"lijst.txt"});
        }
    }
}

// The process's file mode mask as the kernel tells it, without touching it.
unsigned ModeMaskNow() {
    std::FILE* status = std::fopen("/proc/self/status", "re");
    char line[256];
    unsigned mask = ~0u;
    while (status && std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "Umask: %o", &mask) == 1)
            break;
    if (status)
        std::fclose(status);
    return mask;
}

// A new file gets the mode the process's mask leaves of "rw-rw-rw-", and the mask itself
// stays as it is throughout, for any other thread that creates a file meanwhile.
TEST_F(ExportFileWriters, ANewFileTakesTheModeMaskWithoutChangingIt) {
    const mode_t before = ::umask(0);
    const struct {
        mode_t mask;
        unsigned mode;
    } cases[] = {{022, 0644}, {027, 0640}, {077, 0600}};
    for (const auto& c : cases) {
        ::umask(c.mask);
        std::atomic<bool> done = false;
        std::atomic<unsigned> seen = c.mask;
        std::thread watcher([&] {
            while (!done)
                if (const unsigned now = ModeMaskNow(); now != c.mask)
                    seen = now;
        });
        for (int i = 0; i < 50; ++i) {
            const QString path = Path(("nieuw" + std::to_string(i) + ".txt").c_str());
            ASSERT_TRUE(
                ExportFile::CreateNew(path, [](const ExportContent::Sink& sink) { sink("regel\r\n"); }));
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, c.mode) << "mask " << std::oct << c.mask;
            QFile::remove(path);
        }
        done = true;
        watcher.join();
        EXPECT_EQ(seen.load(), c.mask) << "the mask was changed while files were made";
    }
    ::umask(before);
}

// ---- the old file's owner, mode, attributes and other names ----------------------------

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

struct stat StatusOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
}

std::string Attribute(const QString& path, const char* name) {
    char value[64];
    const ssize_t size = ::getxattr(QFile::encodeName(path).constData(), name, value, sizeof value);
    return size < 0 ? "(none)" : std::string(value, static_cast<size_t>(size));
}

// Runs write as the user nobody in a child process (giving up the superuser's rights as
// another user's program would); its outcome as Writer gives it.
int AsNobody(const std::function<bool()>& write) {
    Writer child([&](int) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kNogroup, kNogroup, kNogroup) != 0 ||
            ::setresuid(kNobody, kNobody, kNobody) != 0)
            ::_exit(3);
        return write();
    });
    return child.Outcome();
}

// Saving over a file keeps what the file's owner set on it: its owner and group (when the
// superuser overwrites another user's file), its mode and its extended attributes; and a
// file with a second name (a hard link) is rewritten in place, so that both names show
// the new content.
TEST_F(ExportFileWriters, AnExistingFileKeepsItsOwnerModeAttributesAndOtherNames) {
    const bool root = ::geteuid() == 0;
    const struct {
        const char* name;
        bool append;
        bool otherUsers; // owned by nobody:nogroup (the superuser's test only)
        bool secondName;
    } cases[] = {
        {"overwrite another user's file", false, true, false},
        {"append to another user's file", true, true, false},
        {"overwrite a file with a second name", false, false, true},
        {"append to a file with a second name", true, false, true},
        {"overwrite another user's file with a second name", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.otherUsers && !root) {
            std::cout << "[  SKIPPED ] " << c.name << ": giving a file to another user needs the superuser\n";
            continue;
        }
        QFile::remove(Path());
        QFile::remove(Path("ook.txt"));
        WriteOld();
        const QByteArray file = QFile::encodeName(Path());
        ASSERT_EQ(::chmod(file.constData(), 0640), 0);
        if (c.otherUsers) {
            ASSERT_EQ(::chown(file.constData(), kNobody, kNogroup), 0);
        }
        const bool attributes = ::setxattr(file.constData(), "user.herkomst", "vem", 3, 0) == 0;
        if (c.secondName) {
            ASSERT_EQ(::link(file.constData(), QFile::encodeName(Path("ook.txt")).constData()), 0);
        }
        const struct stat before = StatusOf(Path());

        if (c.append) {
            ExportFile::AppendToExisting(Path(), SlowRows('A', 3));
        } else {
            EXPECT_TRUE(ExportFile::Overwrite(Path(), SlowRows('A', 3)));
        }

        const std::string expected = (c.append ? kOld : "") + Rows('A', 3);
        EXPECT_EQ(Content(), expected);
        const struct stat after = StatusOf(Path());
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (attributes) {
            EXPECT_EQ(Attribute(Path(), "user.herkomst"), "vem");
        }
        if (c.secondName) {
            EXPECT_EQ(after.st_ino, before.st_ino) << "rewritten in place";
            QFile other(Path("ook.txt"));
            ASSERT_TRUE(other.open(QIODevice::ReadOnly));
            EXPECT_EQ(other.readAll().toStdString(), expected) << "the second name sees the new content";
        }
        EXPECT_EQ(Entries(), c.secondName ? QStringList({"lijst.txt", "ook.txt"}) : QStringList{"lijst.txt"});
    }
}

// A user who may write another user's file but cannot give a new file its owner writes
// the file itself, which keeps its owner.
TEST_F(ExportFileWriters, AFileAUserCannotGiveItsOwnerIsRewrittenInPlace) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as two users needs the superuser";
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    for (const bool append : {false, true}) {
        SCOPED_TRACE(append ? "append" : "overwrite");
        QFile::remove(Path());
        WriteOld();
        const QByteArray file = QFile::encodeName(Path());
        ASSERT_EQ(::chown(file.constData(), 0, kNogroup), 0);
        ASSERT_EQ(::chmod(file.constData(), 0664), 0);
        const struct stat before = StatusOf(Path());
        EXPECT_EQ(AsNobody([&] {
                      if (append)
                          ExportFile::AppendToExisting(Path(), SlowRows('A', 3));
                      else
                          return ExportFile::Overwrite(Path(), SlowRows('A', 3));
                      return true;
                  }),
                  0);
        EXPECT_EQ(Content(), (append ? kOld : "") + Rows('A', 3));
        const struct stat after = StatusOf(Path());
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, 0u);
        EXPECT_EQ(after.st_gid, kNogroup);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(Entries(), QStringList{"lijst.txt"});
    }
}

// ---- synced before it is put in place ---------------------------------------------------

// What the writer asked of the system: the files it synced, and for every file it put at
// the chosen path whether that file had been synced before.
struct SyncRecord {
    QByteArray target;
    std::set<std::pair<dev_t, ino_t>> synced;
    std::vector<bool> placedSynced;
};
SyncRecord* gSyncRecord = nullptr;

std::pair<dev_t, ino_t> IdentityOf(const struct stat& status) {
    return {status.st_dev, status.st_ino};
}

int RecordingFsync(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) == 0)
        gSyncRecord->synced.insert(IdentityOf(status));
    return ::fsync(fd);
}

// from may be the process's own link to an open file (/proc/self/fd/N): stat follows it.
void RecordPlacing(const char* from, const char* to) {
    if (gSyncRecord->target != to)
        return;
    struct stat status {};
    gSyncRecord->placedSynced.push_back(::stat(from, &status) == 0 &&
                                        gSyncRecord->synced.contains(IdentityOf(status)));
}

int RecordingRename(const char* from, const char* to) {
    RecordPlacing(from, to);
    return ::rename(from, to);
}
int RecordingRenameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
    RecordPlacing(from, to);
    return ::renameat2(fromFolder, from, toFolder, to, flags);
}
int RecordingLinkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    RecordPlacing(from, to);
    return ::linkat(fromFolder, from, toFolder, to, flags);
}
int RecordingLink(const char* from, const char* to) {
    RecordPlacing(from, to);
    return ::link(from, to);
}

// The writer's calls recorded into record while the object lives.
class RecordedCalls {
public:
    explicit RecordedCalls(SyncRecord& record)
        : mSaved(ExportFile::Calls()) {
        gSyncRecord = &record;
        ExportFile::Calls() = {RecordingFsync, RecordingRename, RecordingRenameat2, RecordingLinkat,
                               RecordingLink};
    }
    ~RecordedCalls() {
        ExportFile::Calls() = mSaved;
        gSyncRecord = nullptr;
    }
    RecordedCalls(const RecordedCalls&) = delete;
    RecordedCalls& operator=(const RecordedCalls&) = delete;

private:
    ExportFile::FileCalls mSaved;
};

// A new content must be on disk before it takes the old one's place: a crash after the
// rename would otherwise leave an empty or partial file where the old one was. Written in
// place (a file with a second name), the file itself is synced before the writer is done.
TEST_F(ExportFileWriters, TheNewContentIsSyncedBeforeItIsPutInPlace) {
    const struct {
        const char* name;
        bool old;
        bool secondName;
        std::function<void()> write;
    } cases[] = {
        {"a new file", false, false,
         [&] {
             EXPECT_TRUE(ExportFile::CreateNew(Path(), SlowRows('A', 3)));
         }},
        {"overwrite", true, false,
         [&] {
             EXPECT_TRUE(ExportFile::Overwrite(Path(), SlowRows('A', 3)));
         }},
        {"append", true, false,
         [&] {
             ExportFile::AppendToExisting(Path(), SlowRows('A', 3));
         }},
        {"overwrite in place", true, true,
         [&] {
             EXPECT_TRUE(ExportFile::Overwrite(Path(), SlowRows('A', 3)));
         }},
        {"append in place", true, true,
         [&] {
             ExportFile::AppendToExisting(Path(), SlowRows('A', 3));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Path());
        QFile::remove(Path("ook.txt"));
        if (c.old)
            WriteOld();
        if (c.secondName) {
            ASSERT_EQ(
                ::link(QFile::encodeName(Path()).constData(), QFile::encodeName(Path("ook.txt")).constData()),
                0);
        }
        SyncRecord record{QFile::encodeName(Path()), {}, {}};
        {
            const RecordedCalls recorded(record);
            c.write();
        }
        if (c.secondName) {
            EXPECT_TRUE(record.placedSynced.empty()) << "written in place";
            EXPECT_TRUE(record.synced.contains(IdentityOf(StatusOf(Path()))));
        } else {
            EXPECT_EQ(record.placedSynced, std::vector<bool>{true});
        }
    }
}

// ---- links -----------------------------------------------------------------------------

// Saving through a link writes the file it leads to and keeps the link. A link in a folder
// everyone may write with the sticky bit (as /tmp) is followed only when this user or the
// folder's owner made it, whoever runs the program: another user's link there could lead
// anywhere, /etc/passwd for the superuser. The kernel's own protection of such links is
// not relied on (it can be switched off).
TEST_F(ExportFileWriters, ALinkIsFollowedUnlessAnotherUserPutItInASharedStickyFolder) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of other users need the superuser to make";
    constexpr uid_t kThirdUser = 1234;
    const struct {
        const char* name;
        bool sticky;
        uid_t folderOwner;
        uid_t linkOwner;
        bool asNobody;
        const char* chosen; // in the shared folder
        bool followed;
    } cases[] = {
        {"another user's link in an ordinary folder", false, 0, kNobody, false, "link.txt", true},
        {"another user's link in a shared sticky folder", true, 0, kNobody, false, "link.txt", false},
        {"the user's own link there", true, 0, 0, false, "link.txt", true},
        {"the folder owner's link there", true, kNobody, kNobody, false, "link.txt", true},
        {"another user's link to a folder on the way", true, 0, kNobody, false, "map/lijst.txt", false},
        {"as another user: the folder owner's link", true, 0, 0, true, "link.txt", true},
        {"as another user: a third user's link", true, 0, kThirdUser, true, "link.txt", false},
        {"as another user: their own link", true, 0, kNobody, true, "link.txt", true},
    };
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString target = dir.filePath("doel/lijst.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dir.filePath("gedeeld")).removeRecursively();
        QDir(dir.filePath("doel")).removeRecursively();
        ASSERT_TRUE(QDir(dir.path()).mkpath("gedeeld") && QDir(dir.path()).mkpath("doel"));
        const QByteArray shared = QFile::encodeName(dir.filePath("gedeeld"));
        ASSERT_EQ(::chmod(shared.constData(), c.sticky ? 01777 : 0777), 0);
        ASSERT_EQ(::chown(shared.constData(), c.folderOwner, kNogroup), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("doel")).constData(), 0777), 0);
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(kOld.data(), static_cast<qint64>(kOld.size()));
        old.close();
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0666), 0);
        const bool toFolder = std::string(c.chosen).starts_with("map/");
        const QByteArray link = shared + (toFolder ? "/map" : "/link.txt");
        ASSERT_EQ(::symlink(QFile::encodeName(toFolder ? dir.filePath("doel") : target).constData(),
                            link.constData()),
                  0);
        ASSERT_EQ(::lchown(link.constData(), c.linkOwner, kNogroup), 0);
        const QString chosen = dir.filePath(QString("gedeeld/") + c.chosen);

        const auto overwrite = [&] {
            return ExportFile::Overwrite(chosen, SlowRows('A', 3));
        };
        if (c.asNobody) {
            EXPECT_EQ(AsNobody(overwrite), c.followed ? 0 : 1);
        } else if (c.followed) {
            EXPECT_TRUE(overwrite());
        } else {
            const vemkern::VemError e = vemkern::Raised(overwrite);
            EXPECT_EQ(e.Number(), ExportFile::kErrPathFileAccess);
            EXPECT_EQ(e.Description().rfind(
                          "Not following a link of another user in a folder everyone may write: " +
                              QFile::decodeName(link).toStdString(),
                          0),
                      0u)
                << e.Description();
        }
        QFile written(target);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll().toStdString(), c.followed ? Rows('A', 3) : kOld);
        EXPECT_TRUE(QFileInfo(QFile::decodeName(link)).isSymLink()) << "the link stays a link";
        if (!c.asNobody) {
            EXPECT_EQ(ExportFile::DestinationOf(chosen).refusedLink.isEmpty(), c.followed);
        }
    }
}

// Where a path through links leads: relative and chained links, "..", a link to a folder
// on the way, a link to nothing yet (the file is made where it points) and a loop.
TEST_F(ExportFileWriters, ThePathOfALinkIsFollowedToItsFile) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("a/b"));
    const auto link = [&](const char* to, const char* at) {
        ASSERT_EQ(::symlink(to, QFile::encodeName(dir.filePath(at)).constData()), 0) << at;
    };
    link("a/b/doel.txt", "relatief.txt");
    link("relatief.txt", "keten.txt");
    link("../doel.txt", "a/b/omhoog.txt");
    link(QFile::encodeName(dir.filePath("a/b")).constData(), "map");
    link("nog-niet.txt", "naar-niets.txt");
    link("lus2.txt", "lus1.txt");
    link("lus1.txt", "lus2.txt");
    const QString real = QFileInfo(dir.path()).canonicalFilePath();
    const struct {
        const char* chosen;
        QString file;
        bool viaLink;
    } cases[] = {
        {"gewoon.txt", dir.filePath("gewoon.txt"), false}, {"relatief.txt", real + "/a/b/doel.txt", true},
        {"keten.txt", real + "/a/b/doel.txt", true},       {"a/b/omhoog.txt", real + "/a/doel.txt", true},
        {"map/x.txt", real + "/a/b/x.txt", true},          {"map/../y.txt", real + "/a/y.txt", true},
        {"naar-niets.txt", real + "/nog-niet.txt", true},
    };
    for (const auto& c : cases) {
        const ExportFile::Destination destination = ExportFile::DestinationOf(dir.filePath(c.chosen));
        EXPECT_EQ(destination.file, c.file) << c.chosen;
        EXPECT_EQ(destination.viaLink, c.viaLink) << c.chosen;
        EXPECT_TRUE(destination.refusedLink.isEmpty()) << c.chosen;
    }
    EXPECT_TRUE(ExportFile::CreateNew(Path("naar-niets.txt"), SlowRows('A', 1)));
    EXPECT_TRUE(QFileInfo(Path("naar-niets.txt")).isSymLink());
    EXPECT_TRUE(QFileInfo(Path("nog-niet.txt")).isFile());
    const vemkern::VemError loop =
        vemkern::Raised([&] { ExportFile::CreateNew(Path("lus1.txt"), SlowRows('A', 1)); });
    EXPECT_EQ(loop.Number(), ExportFile::kErrPathFileAccess);
    EXPECT_NE(loop.Description().find("Too many levels of symbolic links"), std::string::npos)
        << loop.Description();
}

} // namespace
