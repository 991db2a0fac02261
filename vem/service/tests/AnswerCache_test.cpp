#include "service/AnswerCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Dienst::AnswerCache;

namespace {

std::shared_ptr<const std::string> Answer(size_t bytes, char c = 'x') {
    return std::make_shared<const std::string>(bytes, c);
}

TEST(AnswerCache, KeepsWhatWasAskedLastWithinItsBytes) {
    // 16 shards of 2,000 bytes: a shard holds one answer of 1,000 bytes, not two.
    const AnswerCache cache(16 * 2000);
    const std::string a = "mbo", b = "hbo";
    EXPECT_EQ(cache.Find(a), nullptr);
    cache.Keep(a, Answer(1000, 'a'));
    ASSERT_NE(cache.Find(a), nullptr);
    EXPECT_EQ(*cache.Find(a), std::string(1000, 'a'));
    // Keys of one shard push each other out, the least recently asked first.
    std::string sameShard;
    for (int i = 0; sameShard.empty(); ++i) {
        const std::string key = "k" + std::to_string(i);
        if (std::hash<std::string>{}(key) % 16 == std::hash<std::string>{}(a) % 16)
            sameShard = key;
    }
    cache.Keep(sameShard, Answer(1000, 'b'));
    EXPECT_EQ(cache.Find(a), nullptr);
    ASSERT_NE(cache.Find(sameShard), nullptr);
    // An answer larger than a shard is not kept at all.
    cache.Keep(b, Answer(5000));
    EXPECT_EQ(cache.Find(b), nullptr);
    EXPECT_NE(cache.Find(sameShard), nullptr);
}

TEST(AnswerCache, AskingAgainKeepsAnAnswerLonger) {
    const AnswerCache cache(16 * 2500); // two answers of 1,000 bytes a shard
    std::vector<std::string> keys;      // three keys of one shard
    for (int i = 0; keys.size() < 3; ++i) {
        const std::string key = "q" + std::to_string(i);
        if (std::hash<std::string>{}(key) % 16 == 0)
            keys.push_back(key);
    }
    cache.Keep(keys[0], Answer(1000));
    cache.Keep(keys[1], Answer(1000));
    EXPECT_NE(cache.Find(keys[0]), nullptr); // now the most recent
    cache.Keep(keys[2], Answer(1000));
    EXPECT_NE(cache.Find(keys[0]), nullptr);
    EXPECT_EQ(cache.Find(keys[1]), nullptr);
    EXPECT_NE(cache.Find(keys[2]), nullptr);
}

} // namespace
