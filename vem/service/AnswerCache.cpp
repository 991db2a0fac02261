#include "service/AnswerCache.h"

#include <functional>

namespace Dienst {

namespace {

size_t CostOf(const std::string& key, const std::string& answer) {
    return key.size() * 2 + answer.size() + 64; // the key is held twice, and the list node
}

} // namespace

AnswerCache::Shard& AnswerCache::ShardOf(const std::string& key) const {
    return mShards[std::hash<std::string>{}(key) % kShards];
}

std::shared_ptr<const std::string> AnswerCache::Find(const std::string& key) const {
    Shard& shard = ShardOf(key);
    std::lock_guard lock(shard.lock);
    const auto found = shard.byKey.find(key);
    if (found == shard.byKey.end())
        return nullptr;
    shard.recent.splice(shard.recent.begin(), shard.recent, found->second);
    return found->second->second;
}

void AnswerCache::Keep(const std::string& key, std::shared_ptr<const std::string> answer) const {
    const size_t cost = CostOf(key, *answer);
    if (cost > mShardBytes)
        return;
    Shard& shard = ShardOf(key);
    std::lock_guard lock(shard.lock);
    if (shard.byKey.count(key))
        return;
    shard.recent.emplace_front(key, std::move(answer));
    shard.byKey.emplace(key, shard.recent.begin());
    shard.bytes += cost;
    while (shard.bytes > mShardBytes) {
        const Entry& oldest = shard.recent.back();
        shard.bytes -= CostOf(oldest.first, *oldest.second);
        shard.byKey.erase(oldest.first);
        shard.recent.pop_back();
    }
}

} // namespace Dienst
