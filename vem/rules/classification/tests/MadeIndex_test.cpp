#include "rules/classification/Classification.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

struct CountIndex {
    int32_t count;
};
struct NameIndex {
    std::string name;
};

// Each index type has its own slot, made once however many threads ask at once, and the
// indexes go with the classification when it is moved.
TEST(MadeIndex, EachTypeIsMadeOnceAndGoesWithTheClassification) {
    Classification c;
    c.keys.resize(3);
    std::atomic<int> countsMade = 0;
    auto makeCount = [&] {
        ++countsMade;
        return std::make_shared<const CountIndex>(CountIndex{c.Count()});
    };
    std::vector<const CountIndex*> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = &c.MadeIndex<CountIndex>(makeCount); });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(countsMade, 1);
    for (const CountIndex* index : seen)
        EXPECT_EQ(index, seen[0]);
    EXPECT_EQ(seen[0]->count, 3);

    const NameIndex& names =
        c.MadeIndex<NameIndex>([] { return std::make_shared<const NameIndex>(NameIndex{"namen"}); });
    EXPECT_EQ(names.name, "namen");
    EXPECT_EQ(&c.MadeIndex<CountIndex>(makeCount), seen[0]);

    const Classification moved = std::move(c);
    EXPECT_EQ(&moved.MadeIndex<CountIndex>(makeCount), seen[0]);
    EXPECT_EQ(&moved.MadeIndex<NameIndex>([] { return std::make_shared<const NameIndex>(); }), &names);
    EXPECT_EQ(countsMade, 1);
}

} // namespace
