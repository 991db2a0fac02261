#pragma once

#include <array>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

// The most recently asked answers of one edition, up to a number of bytes: what people type
// into a questionnaire begins alike ("mbo", "bachelor"), and at a million educations the
// ranking of such a word costs milliseconds. Shared by every thread; the answers of the
// least recently asked questions go first.
namespace Dienst {

class AnswerCache {
public:
    explicit AnswerCache(size_t maxBytes)
        : mShardBytes(maxBytes / kShards) {}

    // The answer kept for the key; nullptr when none.
    std::shared_ptr<const std::string> Find(const std::string& key) const;
    void Keep(const std::string& key, std::shared_ptr<const std::string> answer) const;

private:
    static constexpr size_t kShards = 16;
    using Entry = std::pair<std::string, std::shared_ptr<const std::string>>;
    struct Shard {
        std::mutex lock;
        std::list<Entry> recent; // most recent first
        std::unordered_map<std::string, std::list<Entry>::iterator> byKey;
        size_t bytes = 0;
    };
    Shard& ShardOf(const std::string& key) const;

    size_t mShardBytes;
    mutable std::array<Shard, kShards> mShards;
};

} // namespace Dienst
