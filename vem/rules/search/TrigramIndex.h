#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Which records may contain a piece of text, by the runs of three characters in it: for
// every such run the records (0-based, ascending) whose text holds it. A record that
// contains a piece holds all of the piece's runs, so the records of its rarest runs are a
// superset of those containing it; the rules then decide over those few (FillListOut).
// Runs share buckets, which only adds candidates.
class TrigramIndex {
public:
    // texts: the record texts one after another, text i from textBegin[i] to
    // textBegin[i + 1] - 1 (its last byte ends it and belongs to no run). Built in
    // `threads` parts of the records, shared out over the worker pool (ParallelFor).
    TrigramIndex(std::string_view texts, const std::vector<uint32_t>& textBegin, unsigned threads = 1);

    // The records that may contain every piece; nothing when no piece has three
    // characters (every record may then).
    std::optional<std::vector<int32_t>> Candidates(std::span<const std::string> pieces) const;

private:
    std::span<const int32_t> Records(uint32_t bucket) const;

    std::vector<uint32_t> mBegin; // bucket b's records: mRecords[mBegin[b]] to mRecords[mBegin[b + 1] - 1]
    std::vector<int32_t> mRecords;
};
