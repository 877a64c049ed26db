/*
 * Checks the helpers of MathUtils mostly through hand-worked cases placed on their borders:
 * touching segments, rectangle corners, exact halves in rounding, and points on a cube's face. The
 * random helpers run many draws from fixed seeds, so their outcome repeats from run to run. Tables
 * of cases share one loop where a function has many inputs worth pinning.
 */
#include <gtest/gtest.h>

#include <limits>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/math/MathUtils.h"

namespace Base::Math {
namespace {

using Platform::Engine::Rect;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

TEST(MathUtils, RandomPicksEveryElementAndTheDefaultOfNothing) {
    Random random(9);
    const std::vector<std::string> names{"a", "b", "c"};
    std::set<std::string> seen;
    // With 200 draws, missing one of three equally likely names is practically impossible.
    for (int i = 0; i < 200; ++i) seen.insert(MathUtils::Random(names, random));
    EXPECT_EQ(seen.size(), 3u);
    // An empty sequence returns a value-initialised element: 0 for int, null for a shared pointer.
    EXPECT_EQ(MathUtils::Random(std::vector<int>{}, random), 0);
    EXPECT_EQ(MathUtils::Random(std::vector<std::shared_ptr<int>>{}, random), nullptr);
    // A list has no random access, so this also covers stepping to the chosen element.
    EXPECT_EQ(MathUtils::Random(std::list<int>{4}, random), 4);
}

TEST(MathUtils, RandomPointsFillTheUnitBallEvenly) {
    // A uniform ball holds 1/8 of its points within half the radius and half of them above
    // the centre; a radius drawn plainly (not by its cube root) would crowd the centre.
    Random random(11);
    constexpr int draws = 4000;
    int inner = 0;
    int above = 0;
    int east = 0;
    for (int i = 0; i < draws; ++i) {
        const Vector3 point = MathUtils::RandomInsideUnitSphere(random);
        // The slack absorbs rounding in the root, the trigonometry and the length.
        ASSERT_LE(point.Magnitude(), 1.0f + 1e-5f);
        inner += point.Magnitude() < 0.5f ? 1 : 0;
        above += point.y > 0 ? 1 : 0;
        east += point.x > 0 ? 1 : 0;
    }
    // Over 4000 draws the standard deviation is about 0.005 for this fraction and 0.008 for the
    // halves below, so each tolerance is nearly four deviations wide.
    EXPECT_NEAR(inner / static_cast<double>(draws), 0.125, 0.02);
    EXPECT_NEAR(above / static_cast<double>(draws), 0.5, 0.03);
    EXPECT_NEAR(east / static_cast<double>(draws), 0.5, 0.03);
}

TEST(MathUtils, Segments) {
    const struct {
        Vector2 A1, A2, B1, B2;
        bool Expected;
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},   // crossing
        {{0, 0}, {1, 1}, {1, 1}, {2, 0}, true},   // touching ends
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false},  // overlapping collinear
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, false},  // parallel
        {{0, 0}, {1, 1}, {3, 0}, {0, 3}, false},  // would cross beyond the first segment
    };
    // The last case yields d = 6, u = 0.5 and t = 1.5, so t alone rejects it.
    for (const auto& c : cases) EXPECT_EQ(MathUtils::LineIntersectsLine(c.A1, c.A2, c.B1, c.B2), c.Expected);
}

TEST(MathUtils, SegmentAgainstRectangle) {
    const Rect rect(0, 0, 10, 10);
    EXPECT_TRUE(MathUtils::LineIntersectsRect(rect, {5, 5}, {50, 50}));    // first end inside
    EXPECT_TRUE(MathUtils::LineIntersectsRect(rect, {-5, -5}, {0, 0}));    // min corner is inside
    EXPECT_TRUE(MathUtils::LineIntersectsRect(rect, {-5, 5}, {15, 5}));    // crosses left and right
    // The right edge is parallel to the segment and reports nothing; the top edge, tested first,
    // meets it at (10, 10).
    EXPECT_TRUE(MathUtils::LineIntersectsRect(rect, {10, -5}, {10, 15}));  // along the right edge: meets its corners
    EXPECT_FALSE(MathUtils::LineIntersectsRect(rect, {11, 0}, {20, 10}));
    // This segment stays at y = 11 or higher, above the top edge at 10.
    EXPECT_FALSE(MathUtils::LineIntersectsRect(rect, {-1, 12}, {12, 11}));
}

TEST(MathUtils, OverlapAnglesAndLayers) {
    EXPECT_TRUE(MathUtils::CheckYOverlap(0, 5, 5, 9));
    EXPECT_TRUE(MathUtils::CheckYOverlap(5, 0, 9, 3));
    EXPECT_FALSE(MathUtils::CheckYOverlap(0, 5, 5.1f, 9));

    EXPECT_EQ(MathUtils::ClampAngle(-370, -360, 360), -10.0f);
    // 725 - 360 = 365, still too large, so the clamp brings it to 360.
    EXPECT_EQ(MathUtils::ClampAngle(725, -360, 360), 360.0f);  // one correction only
    EXPECT_EQ(MathUtils::ClampAngle(45, 0, 30), 30.0f);

    // Every bit of -1 is set, but bit 31 alone is a negative int and fails the test for more than
    // 0.
    EXPECT_FALSE(MathUtils::HasLayer(-1, 31));
    EXPECT_TRUE(MathUtils::HasLayer(1, 0));
    EXPECT_TRUE(MathUtils::HasLayer(1 << 4, 36));  // layer mod 32
    EXPECT_FALSE(MathUtils::HasLayer(1 << 4, 5));
}

TEST(MathUtils, BonusPercentRoundsHalvesToEven) {
    EXPECT_EQ(MathUtils::CalculateBonusPercent(1, 10, 2, 15), 25.0f);
    // Together with the next line this tells half to even from half up, which would give 3 here
    // and 4 there.
    EXPECT_EQ(MathUtils::CalculateBonusPercent(1, 40, 1, 39), 2.0f);      // raw 2.5
    EXPECT_EQ(MathUtils::CalculateBonusPercent(1, 100, 1, 96.5f), 4.0f);  // raw 3.5
    // A dearer current pack gives a negative percentage.
    EXPECT_EQ(MathUtils::CalculateBonusPercent(1, 10, 1, 12), -20.0f);
}

TEST(MathUtils, BonusPercentAgainstAFreeOrEmptyBasePackIsZero) {
    // The rows are a zero price, a negative price, a zero amount and a negative amount.
    const struct { float BaseAmount, BasePrice; } bases[] = {{10, 0}, {10, -5}, {0, 100}, {-1, 100}};
    for (const auto& base : bases) {
        EXPECT_EQ(MathUtils::CalculateBonusPercent(base.BaseAmount, base.BasePrice, 20, 100), 0.0f)
            << base.BaseAmount << " for " << base.BasePrice;
    }
}

TEST(MathUtils, NiceRoundValues) {
    const struct {
        int Value, Digits, Expected;
    } cases[] = {
        {20, 1, 20},     {37, 1, 36},     {21, 1, 20},     {50, 1, 50},        {51, 1, 50},
        {77, 1, 75},     {73, 1, 75},     {123, 1, 120},   {125, 1, 120},      {135, 1, 140},
        {1000, 1, 1000}, {1234, 1, 1250}, {1234, 2, 1000}, {99999, 1, 100000},
    };
    // Halves go to the even multiple: with step 10, 125 is 12.5 steps and gives 120, while 135 is
    // 13.5 and gives 140. Raising Digits to 2 makes the step for 1234 ten times larger, 500
    // instead of 50, hence 1000.
    for (const auto& c : cases) EXPECT_EQ(MathUtils::NiceRoundValue(c.Value, c.Digits), c.Expected) << c.Value;
}

TEST(MathUtils, PointInCubeIncludesItsFaces) {
    EXPECT_TRUE(MathUtils::IsPointInCube({0, 0, 0}, {1, -1, 1}, Vector3{2, 2, 2}));
    EXPECT_FALSE(MathUtils::IsPointInCube({0, 0, 0}, {1, -1, 1.01f}, Vector3{2, 2, 2}));
    // Half of the y size is 4, so y = 9 lies exactly on the upper face.
    EXPECT_TRUE(MathUtils::IsPointInCube({5, 5, 5}, {5, 9, 5}, Vector3{1, 8, 1}));
    EXPECT_TRUE(MathUtils::IsPointInCube({0, 0, 0}, {0.5f, 0.5f, -0.5f}, 1.0f));
}

}  // namespace
}  // namespace Base::Math
