#pragma once

#include "service/Api.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

// What /metrics tells, in Prometheus' text format: requests by route and status, their
// latency as a histogram per route, the requests in flight, connections and reloads.
namespace Dienst {

class Metrics {
public:
    static constexpr std::array<double, 12> kBuckets = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                        0.05,   0.1,   0.25,   0.5,   1,    2.5};

    void Started() { mInFlight.fetch_add(1, std::memory_order_relaxed); }
    void Finished(Route route, int status, std::chrono::nanoseconds took);
    void ConnectionOpened() { mConnections.fetch_add(1, std::memory_order_relaxed); }
    void ConnectionClosed() { mConnections.fetch_sub(1, std::memory_order_relaxed); }
    int64_t InFlight() const { return mInFlight.load(std::memory_order_relaxed); }
    int64_t Connections() const { return mConnections.load(std::memory_order_relaxed); }
    void ConnectionRefused() { mRefused.fetch_add(1, std::memory_order_relaxed); }
    void Reloaded(bool loaded) {
        (loaded ? mReloads : mFailedReloads).fetch_add(1, std::memory_order_relaxed);
    }

    // educations: of the edition that answers now (0 while none).
    std::string Text(int64_t educations) const;

private:
    struct PerRoute {
        std::array<std::atomic<uint64_t>, 600> byStatus{};
        std::array<std::atomic<uint64_t>, kBuckets.size()> buckets{}; // not cumulative
        std::atomic<uint64_t> count{0};
        std::atomic<uint64_t> nanoseconds{0};
    };
    std::array<PerRoute, kRouteCount> mRoutes;
    std::atomic<int64_t> mInFlight{0};
    std::atomic<int64_t> mConnections{0};
    std::atomic<uint64_t> mRefused{0};
    std::atomic<uint64_t> mReloads{0};
    std::atomic<uint64_t> mFailedReloads{0};
};

} // namespace Dienst
