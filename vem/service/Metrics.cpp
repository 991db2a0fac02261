#include "service/Metrics.h"

#include <algorithm>
#include <cstdio>

namespace Dienst {

namespace {

std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

void Metrics::Finished(Route route, int status, std::chrono::nanoseconds took) {
    PerRoute& r = mRoutes[static_cast<size_t>(route)];
    r.byStatus[static_cast<size_t>(std::clamp(status, 0, 599))].fetch_add(1, std::memory_order_relaxed);
    const double seconds = std::chrono::duration<double>(took).count();
    const auto bucket = std::lower_bound(kBuckets.begin(), kBuckets.end(), seconds) - kBuckets.begin();
    if (static_cast<size_t>(bucket) < kBuckets.size())
        r.buckets[static_cast<size_t>(bucket)].fetch_add(1, std::memory_order_relaxed);
    r.count.fetch_add(1, std::memory_order_relaxed);
    r.nanoseconds.fetch_add(static_cast<uint64_t>(took.count()), std::memory_order_relaxed);
    mInFlight.fetch_sub(1, std::memory_order_relaxed);
}

std::string Metrics::Text(int64_t educations) const {
    std::string out = "# HELP vem_dienst_verzoeken_totaal Requests answered, by route and status.\n"
                      "# TYPE vem_dienst_verzoeken_totaal counter\n";
    for (size_t i = 0; i < kRouteCount; ++i)
        for (size_t status = 0; status < 600; ++status)
            if (const uint64_t n = mRoutes[i].byStatus[status].load(std::memory_order_relaxed))
                out += "vem_dienst_verzoeken_totaal{route=\"" +
                       std::string(RouteName(static_cast<Route>(i))) + "\",status=\"" +
                       std::to_string(status) + "\"} " + std::to_string(n) + "\n";
    out += "# HELP vem_dienst_duur_seconden Time from a request's arrival to its answer.\n"
           "# TYPE vem_dienst_duur_seconden histogram\n";
    for (size_t i = 0; i < kRouteCount; ++i) {
        const PerRoute& r = mRoutes[i];
        const uint64_t count = r.count.load(std::memory_order_relaxed);
        if (count == 0)
            continue;
        const std::string label = "route=\"" + std::string(RouteName(static_cast<Route>(i))) + "\"";
        uint64_t cumulative = 0;
        for (size_t b = 0; b < kBuckets.size(); ++b) {
            cumulative += r.buckets[b].load(std::memory_order_relaxed);
            out += "vem_dienst_duur_seconden_bucket{" + label + ",le=\"" + Seconds(kBuckets[b]) + "\"} " +
                   std::to_string(cumulative) + "\n";
        }
        out += "vem_dienst_duur_seconden_bucket{" + label + ",le=\"+Inf\"} " + std::to_string(count) + "\n";
        out += "vem_dienst_duur_seconden_sum{" + label + "} " +
               Seconds(static_cast<double>(r.nanoseconds.load(std::memory_order_relaxed)) / 1e9) + "\n";
        out += "vem_dienst_duur_seconden_count{" + label + "} " + std::to_string(count) + "\n";
    }
    out += "# HELP vem_dienst_lopend Requests being answered now.\n# TYPE vem_dienst_lopend gauge\n"
           "vem_dienst_lopend " +
           std::to_string(mInFlight.load(std::memory_order_relaxed)) + "\n";
    out += "# HELP vem_dienst_verbindingen Open connections.\n# TYPE vem_dienst_verbindingen gauge\n"
           "vem_dienst_verbindingen " +
           std::to_string(mConnections.load(std::memory_order_relaxed)) + "\n";
    out += "# HELP vem_dienst_verbindingen_geweigerd_totaal Connections refused at the limit.\n"
           "# TYPE vem_dienst_verbindingen_geweigerd_totaal counter\n"
           "vem_dienst_verbindingen_geweigerd_totaal " +
           std::to_string(mRefused.load(std::memory_order_relaxed)) + "\n";
    out += "# HELP vem_dienst_herladen_totaal Loads of a new edition, by outcome.\n"
           "# TYPE vem_dienst_herladen_totaal counter\n"
           "vem_dienst_herladen_totaal{uitkomst=\"geladen\"} " +
           std::to_string(mReloads.load(std::memory_order_relaxed)) +
           "\nvem_dienst_herladen_totaal{uitkomst=\"mislukt\"} " +
           std::to_string(mFailedReloads.load(std::memory_order_relaxed)) + "\n";
    out += "# HELP vem_dienst_opleidingen Educations of the edition that answers.\n# TYPE "
           "vem_dienst_opleidingen gauge\n"
           "vem_dienst_opleidingen " +
           std::to_string(educations) + "\n";
    return out;
}

} // namespace Dienst
