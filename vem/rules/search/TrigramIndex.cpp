#include "rules/search/TrigramIndex.h"

#include "rules/threads/Parallel.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr uint32_t kBucketBits = 20;
constexpr uint32_t kBuckets = 1u << kBucketBits;

// The bucket of the run of the three characters at `three`.
uint32_t Bucket(const char* three) {
    const uint32_t run = static_cast<uint32_t>(static_cast<unsigned char>(three[0])) << 16 |
                         static_cast<uint32_t>(static_cast<unsigned char>(three[1])) << 8 |
                         static_cast<unsigned char>(three[2]);
    return (run * 2654435761u) >> (32 - kBucketBits);
}

// Calls perRun(record, bucket) once for every bucket the runs of records `from` to `to` - 1
// fall in, record after record.
template <class PerRun>
void EachRun(std::string_view texts, const std::vector<uint32_t>& begin, int32_t from, int32_t to,
             PerRun&& perRun) {
    std::vector<int32_t> last(kBuckets, -1);
    for (int32_t i = from; i < to; ++i) {
        const size_t end = begin[static_cast<size_t>(i) + 1] - 1;
        for (size_t p = begin[static_cast<size_t>(i)]; p + 3 <= end; ++p) {
            const uint32_t b = Bucket(texts.data() + p);
            if (last[b] != i) {
                last[b] = i;
                perRun(i, b);
            }
        }
    }
}

// Keeps the candidates that the (ascending) list holds too: a merge when the two are of a
// size, a search per candidate when the list is much longer.
void KeepShared(std::vector<int32_t>& candidates, std::span<const int32_t> list) {
    if (list.size() / 16 > candidates.size()) {
        auto at = list.begin();
        std::erase_if(candidates, [&](int32_t record) {
            at = std::lower_bound(at, list.end(), record);
            return at == list.end() || *at != record;
        });
        return;
    }
    std::vector<int32_t> both;
    both.reserve(candidates.size());
    std::set_intersection(candidates.begin(), candidates.end(), list.begin(), list.end(),
                          std::back_inserter(both));
    candidates = std::move(both);
}

} // namespace

// A counting sort of (bucket, record) in two passes, the parts of the records side by
// side: the parts' counts give every part its place in each bucket, so that the records of
// a bucket stay in ascending order.
TrigramIndex::TrigramIndex(std::string_view texts, const std::vector<uint32_t>& textBegin, unsigned threads)
    : mBegin(kBuckets + 1, 0) {
    const int32_t count = static_cast<int32_t>(textBegin.size()) - 1;
    const unsigned parts = std::clamp<unsigned>(threads, 1, static_cast<unsigned>(std::max(count / 4096, 1)));
    auto partBegin = [&](unsigned d) {
        return static_cast<int32_t>(int64_t{count} * d / parts);
    };
    std::vector<std::vector<uint32_t>> place(parts, std::vector<uint32_t>(kBuckets, 0));
    auto onThreads = [&](auto&& perRun) {
        ParallelFor(parts, [&](std::size_t d) {
            EachRun(texts, textBegin, partBegin(static_cast<unsigned>(d)),
                    partBegin(static_cast<unsigned>(d) + 1),
                    [&](int32_t i, uint32_t b) { perRun(static_cast<unsigned>(d), i, b); });
        });
    };
    onThreads([&](unsigned d, int32_t, uint32_t b) { ++place[d][b]; });
    uint32_t total = 0;
    for (uint32_t b = 0; b < kBuckets; ++b) {
        mBegin[b] = total;
        for (unsigned d = 0; d < parts; ++d)
            total += std::exchange(place[d][b], total);
    }
    mBegin[kBuckets] = total;
    mRecords.resize(total);
    onThreads([&](unsigned d, int32_t i, uint32_t b) { mRecords[place[d][b]++] = i; });
}

std::span<const int32_t> TrigramIndex::Records(uint32_t bucket) const {
    return std::span<const int32_t>(mRecords).subspan(mBegin[bucket], mBegin[bucket + 1] - mBegin[bucket]);
}

std::optional<std::vector<int32_t>> TrigramIndex::Candidates(std::span<const std::string> pieces) const {
    std::vector<std::span<const int32_t>> lists;
    for (const std::string& piece : pieces)
        for (size_t p = 0; p + 3 <= piece.size(); ++p)
            lists.push_back(Records(Bucket(piece.data() + p)));
    if (lists.empty())
        return std::nullopt;
    // From the rarest run on, keep the records that the further runs have too, as long as
    // that still narrows them down: once few are left, or a list took few away, the rules
    // decide faster than further lists narrow.
    std::sort(lists.begin(), lists.end(), [](auto a, auto b) { return a.size() < b.size(); });
    constexpr size_t kEnough = 256;
    std::vector<int32_t> candidates(lists[0].begin(), lists[0].end());
    for (size_t l = 1; l < lists.size() && candidates.size() > kEnough; ++l) {
        if (lists[l].data() == lists[l - 1].data())
            continue; // the same bucket again
        const size_t before = candidates.size();
        KeepShared(candidates, lists[l]);
        if (candidates.size() * 4 > before * 3)
            break;
    }
    return candidates;
}
