// The seedable random generator.
#include "platform/Random.h"

#include <gtest/gtest.h>

// Seeds the generator and compares the draws that follow; its state carries over from call to
// call, so each comparison must seed again first.
TEST(RandomTest, SameSeedReplaysAndRangeHolds) {
    RandSeed(1234);
    std::vector<int32_t> first;
    for (int i = 0; i < 1000; ++i) first.push_back(random(421));
    RandSeed(1234);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(random(421), first[size_t(i)]);
    for (int32_t v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 421);
    }
}

TEST(RandomTest, ZeroDrawsNothing) {
    RandSeed(7);
    int32_t a = random(1000);
    RandSeed(7);
    EXPECT_EQ(random(0), 0);
    EXPECT_EQ(random(-5), 0);
    // Had either call above drawn a number, this would be a later one.
    EXPECT_EQ(random(1000), a);
}
