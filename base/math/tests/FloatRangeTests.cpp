/*
 * Checks FloatRange at its edges: nearly equal, reversed and identical ends, fractions outside
 * 0..1, borders that touch, and the JSON form. Sampling uses a fixed seed, so each run sees the
 * same values.
 */
#include <gtest/gtest.h>

#include "Platform/Json/ParseResult.h"
#include "base/math/FloatRange.h"

namespace Base::Math {
namespace {

TEST(FloatRange, TextShowsOneNumberForNearlyEqualEnds) {
    EXPECT_EQ(FloatRange(5, 5).ToString(), "[5]");
    EXPECT_EQ(FloatRange(1, 2).ToString(), "[1-2]");
    // The ends differ by about 1e-7, which counts as equal, so one number is printed.
    EXPECT_EQ(FloatRange(0.5f, 0.5000001f).ToString(), "[0.5]");
    // 1.25 is exact in binary, so F1 meets a true half and must round it away from zero.
    EXPECT_EQ(FloatRange(1.25f, 3).ToString("F1"), "[1.3-3.0]");
    EXPECT_EQ(FloatRange(-1, -1).ToString("0.#"), "[-1]");
}

TEST(FloatRange, ReversedRanges) {
    const FloatRange reversed(2, 1);
    EXPECT_TRUE(reversed.IsInRange(1.5f));
    EXPECT_TRUE(reversed.IsInRange(1.0f));
    EXPECT_FALSE(reversed.IsInRange(2.5f));
    // 1.5 is below min, which is 2 here, and that test comes first.
    EXPECT_EQ(reversed.Clamp(1.5f), 2.0f);
    EXPECT_EQ(reversed.Length(), 1.0f);
    // 2 + 0.25 * (1 - 2) = 1.75.
    EXPECT_EQ(reversed.Lerp(0.25f), 1.75f);
}

TEST(FloatRange, Interpolation) {
    const FloatRange range(10, 20);
    EXPECT_EQ(range.Lerp(1.5f), 20.0f);
    EXPECT_EQ(range.Lerp(-1.0f), 10.0f);
    EXPECT_EQ(range.LerpUnclamped(1.5f), 25.0f);
    // PercentValue does not clamp: 10 + 10 * -0.5 = 5.
    EXPECT_EQ(range.PercentValue(-0.5f), 5.0f);
    EXPECT_EQ(range.InverseLerp(15), 0.5f);
    EXPECT_EQ(range.InverseLerp(30), 1.0f);
    // Equal ends give 0 even for a value far above them, where a clamped ratio might suggest 1.
    EXPECT_EQ(FloatRange(3, 3).InverseLerp(100), 0.0f);
    EXPECT_EQ(FloatRange(3, 3).InverseLerp(3), 0.0f);
    EXPECT_EQ(range.MiddleValue(), 15.0f);
    Random random(5);
    for (int i = 0; i < 100; ++i) {
        const float value = range.RandomValue(random);
        ASSERT_GE(value, 10.0f);
        ASSERT_LE(value, 20.0f);
    }
}

TEST(FloatRange, ContainmentOverlapAndArithmetic) {
    const FloatRange range(0, 10);
    EXPECT_TRUE(range.IsInside({2, 10}));
    EXPECT_FALSE(range.IsInside({-1, 5}));
    // Sharing a single end point counts as overlap.
    EXPECT_TRUE(range.Overlaps({10, 12}));
    EXPECT_TRUE(range.Overlaps(-3, 0));
    EXPECT_FALSE(range.Overlaps(10.5f, 12));
    EXPECT_TRUE(FloatRange::Zero.IsZero());
    EXPECT_FALSE(FloatRange(0, 1).IsZero());

    // Offset moves the range down by its argument: 0..10 becomes -2..8.
    const FloatRange offset = range.Offset(2);
    EXPECT_EQ(offset.min, -2.0f);
    EXPECT_EQ(offset.max, 8.0f);
    const FloatRange added = range + 2.0f;
    EXPECT_EQ(added.min, 2.0f);
    const FloatRange scaled = range * 3.0f;
    EXPECT_EQ(scaled.max, 30.0f);
    const FloatRange sum = range + FloatRange(1, 2);
    EXPECT_EQ(sum.min, 1.0f);
    EXPECT_EQ(sum.max, 12.0f);
    EXPECT_EQ(FloatRange(4).max, 4.0f);
}

TEST(FloatRange, ReadsFromContent) {
    const auto range = Platform::Json::Parse<FloatRange>(R"({"min":1.5,"max":4})");
    ASSERT_TRUE(range) << range.Error();
    EXPECT_EQ(range.Value().min, 1.5f);
    EXPECT_EQ(range.Value().max, 4.0f);
    // The writer gives 0.1f its short form and keeps a decimal on the whole number 2.
    EXPECT_EQ(Platform::Json::Serialize(FloatRange(0.1f, 2)), R"({"min":0.1,"max":2.0})");
}

}  // namespace
}  // namespace Base::Math
