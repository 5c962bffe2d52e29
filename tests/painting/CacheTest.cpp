#include <gtest/gtest.h>

#include <string>

#include "painting/Cache.h"

using namespace pq;

TEST(Cache, EvictsTheLeastRecentlyUsedByCountAndByCost) {
    Cache<int, std::string> cache(3, 100);
    cache.insert(1, "a", 10);
    cache.insert(2, "b", 10);
    cache.insert(3, "c", 10);
    ASSERT_NE(cache.find(1), nullptr);  // 1 is now the most recent
    cache.insert(4, "d", 10);
    EXPECT_EQ(cache.find(2), nullptr);
    EXPECT_EQ(cache.size(), 3u);
    cache.insert(5, "e", 85);  // over the cost limit: the oldest go
    EXPECT_LE(cache.cost(), 100u);
    EXPECT_NE(cache.find(5), nullptr);
    EXPECT_EQ(cache.find(3), nullptr);
    cache.insert(5, "f", 5);  // replacing an entry replaces its cost
    EXPECT_EQ(*cache.find(5), "f");
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.cost(), 0u);
}
