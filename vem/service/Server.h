#pragma once

#include "service/Edition.h"
#include "service/Metrics.h"
#include "service/Settings.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// The HTTP side of vem-dienst, on Boost.Beast: it accepts connections on one address,
// reads each request within the limits, hands it to Answer with the edition that answers
// at that moment, and loads a new edition beside the old one on request.
namespace Dienst {

using Log = std::function<void(const std::string& line)>;

class Server {
public:
    // Binds the address; throws std::runtime_error (a Dutch sentence) when it cannot.
    // handleSignals: SIGHUP reloads, SIGTERM and SIGINT stop (the program; tests leave them).
    Server(Settings settings, Log log, bool handleSignals);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    uint16_t Port() const;
    // Loads the first edition and answers until Stop; false when the first edition did not load.
    bool Run();
    // Stops taking connections, lets the requests in flight finish, then ends Run. Any thread.
    void Stop();
    // Loads the program folder again beside the edition that answers, and switches when the
    // new one is ready; a folder that does not load leaves the old one answering and is
    // logged. A reload asked for while one runs follows it. Any thread.
    void Reload();

    std::shared_ptr<const Edition> Current() const;
    const Metrics& Counters() const { return mMetrics; }

private:
    struct Io;
    class Session;
    void Accept();
    void Load(bool first);
    void WatchFolder();
    void FinishInFlight(std::chrono::steady_clock::time_point deadline);

    Settings mSettings;
    Log mLog;
    Metrics mMetrics;
    std::unique_ptr<Io> mIo;
    mutable std::mutex mEditionLock;
    std::shared_ptr<const Edition> mEdition;
    std::atomic<bool> mDraining{false};
    std::atomic<bool> mLoading{false};
    std::atomic<bool> mLoadAgain{false};
    std::atomic<bool> mFirstFailed{false};
    std::mutex mWatchLock;
    std::string mFingerprint; // of the folder as last loaded
    std::string mSeen;        // as the watch last saw it
    std::mutex mLoaderLock;
    std::thread mLoader;
};

} // namespace Dienst
