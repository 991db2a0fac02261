#pragma once

#include "service/Server.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// vem-dienst on 127.0.0.1 with a port of the system's choice, run on a thread of its own
// while the object lives; what it logs is kept.
class RunningService {
public:
    explicit RunningService(Dienst::Settings settings = {}, bool handleSignals = false)
        : mServer(
              WithLoopback(std::move(settings)), [this](const std::string& line) { Keep(line); },
              handleSignals) {
        mThread = std::thread([this] { mResult = mServer.Run(); });
    }
    ~RunningService() { StopAndWait(); }

    bool StopAndWait() {
        if (mThread.joinable()) {
            mServer.Stop();
            mThread.join();
        }
        return mResult;
    }

    Dienst::Server& Server() { return mServer; }
    uint16_t Port() const { return mServer.Port(); }

    std::string Log() {
        std::lock_guard lock(mLock);
        std::string all;
        for (const std::string& line : mLines)
            all += line + "\n";
        return all;
    }

    // Waits until the condition holds, at most `within`; its last value.
    static bool WaitFor(const std::function<bool()>& condition,
                        std::chrono::milliseconds within = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    bool WaitReady() {
        return WaitFor([this] { return mServer.Current() != nullptr; });
    }

private:
    static Dienst::Settings WithLoopback(Dienst::Settings settings) {
        settings.host = "127.0.0.1";
        settings.port = 0;
        if (!settings.threads)
            settings.threads = 2;
        return settings;
    }
    void Keep(const std::string& line) {
        std::lock_guard lock(mLock);
        mLines.push_back(line);
    }

    std::mutex mLock;
    std::vector<std::string> mLines;
    Dienst::Server mServer;
    std::thread mThread;
    bool mResult = false;
};
