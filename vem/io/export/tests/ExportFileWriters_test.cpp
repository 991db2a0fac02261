#include "io/export/ExportFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vemkern/VemError.h>
#include <vemkern/testing/Raised.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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
            ASSERT_TRUE(ExportFile::CreateNew(path, [](const ExportContent::Sink& sink) { sink("regel\r\n"); }));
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

} // namespace
