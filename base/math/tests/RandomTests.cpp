/*
 * Checks the seeded generator from fixed seeds, so a failure can be repeated. Two generators are
 * compared draw by draw, while the bounds and the coverage of ranges are checked over 2000 draws
 * each.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "base/math/Random.h"

namespace Base::Math {
namespace {

TEST(Random, ASeedReplaysItsSequence) {
    Random first(42);
    Random second(42);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(first.Value(), second.Value());
        EXPECT_EQ(first.Range(-5, 5), second.Range(-5, 5));
    }
    first.SetSeed(7);
    second.SetSeed(7);
    EXPECT_EQ(first.Range(0.0f, 10.0f), second.Range(0.0f, 10.0f));
}

TEST(Random, IntegerRangesExcludeTheirUpperEndAndCoverTheRest) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(3, 7);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 7);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(random.Range(4, 4), 4);
    std::set<int> reversed;
    // With the ends swapped, the first argument is still the included one: 7 can come up and 3
    // cannot, the mirror of the set above.
    for (int i = 0; i < 2000; ++i) reversed.insert(random.Range(7, 3));
    EXPECT_EQ(reversed, (std::set<int>{4, 5, 6, 7}));
    // With a 32-bit int these ends lie 4294967295 apart, more than an int can hold.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, FloatRangesStayWithinBothEndsInEitherOrder) {
    Random random(3);
    for (int i = 0; i < 2000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const float reversed = random.Range(2.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 2.0f);
    }
    EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
}  // namespace Base::Math
