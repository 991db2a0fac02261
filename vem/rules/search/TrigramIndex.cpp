#include "rules/search/TrigramIndex.h"

#include <algorithm>
#include <iterator>
#include <thread>
#include <utility>

namespace {

constexpr uint32_t kBakBits = 20;
constexpr uint32_t kBakken = 1u << kBakBits;

// The bucket of the run of three characters at drie.
uint32_t Bak(const char* drie) {
    const uint32_t run = static_cast<uint32_t>(static_cast<unsigned char>(drie[0])) << 16 |
                         static_cast<uint32_t>(static_cast<unsigned char>(drie[1])) << 8 |
                         static_cast<unsigned char>(drie[2]);
    return (run * 2654435761u) >> (32 - kBakBits);
}

// Calls perRun(record, bucket) once for every bucket the runs of records van to tot - 1
// fall in, record after record.
template <class PerRun>
void EachRun(const std::string& teksten, const std::vector<uint32_t>& begin, int32_t van, int32_t tot,
             PerRun&& perRun) {
    std::vector<int32_t> laatste(kBakken, -1);
    for (int32_t i = van; i < tot; ++i) {
        const size_t eind = begin[static_cast<size_t>(i) + 1] - 1;
        for (size_t p = begin[static_cast<size_t>(i)]; p + 3 <= eind; ++p) {
            const uint32_t b = Bak(teksten.data() + p);
            if (laatste[b] != i) {
                laatste[b] = i;
                perRun(i, b);
            }
        }
    }
}

// Keeps the candidates that the (ascending) list holds too: a merge when the two are of a
// size, a search per candidate when the list is much longer.
void KeepShared(std::vector<int32_t>& kandidaten, std::span<const int32_t> lijst) {
    if (lijst.size() / 16 > kandidaten.size()) {
        auto vanaf = lijst.begin();
        std::erase_if(kandidaten, [&](int32_t record) {
            vanaf = std::lower_bound(vanaf, lijst.end(), record);
            return vanaf == lijst.end() || *vanaf != record;
        });
        return;
    }
    std::vector<int32_t> beide;
    beide.reserve(kandidaten.size());
    std::set_intersection(kandidaten.begin(), kandidaten.end(), lijst.begin(), lijst.end(), std::back_inserter(beide));
    kandidaten = std::move(beide);
}

} // namespace

// A counting sort of (bucket, record) in two passes, each part of the records on a thread
// of its own: the parts' counts give every part its place in each bucket, so that the
// records of a bucket stay in ascending order.
TrigramIndex::TrigramIndex(const std::string& teksten, const std::vector<uint32_t>& tekstBegin, unsigned draden)
    : mBegin(kBakken + 1, 0) {
    const int32_t aantal = static_cast<int32_t>(tekstBegin.size()) - 1;
    const unsigned delen = std::clamp<unsigned>(draden, 1, static_cast<unsigned>(std::max(aantal / 4096, 1)));
    auto deelBegin = [&](unsigned d) { return static_cast<int32_t>(int64_t{aantal} * d / delen); };
    std::vector<std::vector<uint32_t>> plaats(delen, std::vector<uint32_t>(kBakken, 0));
    auto opDraden = [&](auto&& perRun) {
        std::vector<std::jthread> werkers;
        for (unsigned d = 0; d < delen; ++d)
            werkers.emplace_back([&, d] {
                EachRun(teksten, tekstBegin, deelBegin(d), deelBegin(d + 1),
                        [&](int32_t i, uint32_t b) { perRun(d, i, b); });
            });
    };
    opDraden([&](unsigned d, int32_t, uint32_t b) { ++plaats[d][b]; });
    uint32_t totaal = 0;
    for (uint32_t b = 0; b < kBakken; ++b) {
        mBegin[b] = totaal;
        for (unsigned d = 0; d < delen; ++d)
            totaal += std::exchange(plaats[d][b], totaal);
    }
    mBegin[kBakken] = totaal;
    mRecords.resize(totaal);
    opDraden([&](unsigned d, int32_t i, uint32_t b) { mRecords[plaats[d][b]++] = i; });
}

std::span<const int32_t> TrigramIndex::Records(uint32_t bak) const {
    return std::span<const int32_t>(mRecords).subspan(mBegin[bak], mBegin[bak + 1] - mBegin[bak]);
}

std::optional<std::vector<int32_t>> TrigramIndex::Candidates(std::span<const std::string> stukken) const {
    std::vector<std::span<const int32_t>> lijsten;
    for (const std::string& stuk : stukken)
        for (size_t p = 0; p + 3 <= stuk.size(); ++p)
            lijsten.push_back(Records(Bak(stuk.data() + p)));
    if (lijsten.empty())
        return std::nullopt;
    // From the rarest run on, keep the records that the further runs have too, as long as
    // that still narrows them down: once few are left, or a list took few away, the rules
    // decide faster than further lists narrow.
    std::sort(lijsten.begin(), lijsten.end(), [](auto a, auto b) { return a.size() < b.size(); });
    constexpr size_t kGenoeg = 256;
    std::vector<int32_t> kandidaten(lijsten[0].begin(), lijsten[0].end());
    for (size_t l = 1; l < lijsten.size() && kandidaten.size() > kGenoeg; ++l) {
        if (lijsten[l].data() == lijsten[l - 1].data())
            continue; // the same bucket again
        const size_t voor = kandidaten.size();
        KeepShared(kandidaten, lijsten[l]);
        if (kandidaten.size() * 4 > voor * 3)
            break;
    }
    return kandidaten;
}
