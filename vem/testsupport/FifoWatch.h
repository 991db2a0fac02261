#pragma once

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A FIFO at a path, watched while the object lives: whenever a reader waits at it, the
// watch opens it for writing and closes it again, so that the reader gets an empty file
// instead of waiting for good, and counts that. A test expects no reader at all.
class FifoWatch {
public:
    explicit FifoWatch(const QString& path)
        : mPath(QFile::encodeName(path)) {
        made = ::mkfifo(mPath.constData(), 0600) == 0;
        mThread = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    // Still a FIFO: nothing replaced it.
    bool StillAFifo() const {
        struct stat st {};
        return ::lstat(mPath.constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    }

    bool made = false;
    std::atomic<int> readers{0};

private:
    void Watch(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const int fd = ::open(mPath.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ++readers;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QByteArray mPath;
    std::jthread mThread; // last: it starts once everything above is made
};
