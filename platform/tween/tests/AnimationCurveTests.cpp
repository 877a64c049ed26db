#include <gtest/gtest.h>

#include "Platform/Tween/AnimationCurve.h"

namespace Platform::Tween {
namespace {

TEST(AnimationCurve, HermiteBetweenKeysFromValuesAndTangents) {
    // Flat tangents: the smooth step 3s^2 - 2s^3 scaled to the keys.
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 10.0f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(1.0f), 5.0f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 10.0f * 0.15625f);

    // Tangents equal to the slope: a straight line.
    const AnimationCurve line = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 5.0f);

    // Tangents are slopes per unit of curve time, so the span between the keys scales
    // them: leaving at slope 4 and arriving flat, over two units of time.
    const AnimationCurve steep({Keyframe(0.0f, 0.0f, 0.0f, 4.0f), Keyframe(2.0f, 1.0f, 0.0f, 0.0f)});
    const float s = 0.25f;  // at time 0.5
    const float expected = (s * s * s - 2.0f * s * s + s) * 2.0f * 4.0f + (-2.0f * s * s * s + 3.0f * s * s);
    EXPECT_FLOAT_EQ(steep.Evaluate(0.5f), expected);
}

TEST(AnimationCurve, HoldsItsEndValuesOutsideItsKeysAndStepsOnInfiniteTangents) {
    AnimationCurve curve({Keyframe(1.0f, 5.0f), Keyframe(2.0f, 7.0f, 0.0f, Keyframe::Stepped), Keyframe(3.0f, 1.0f)});
    EXPECT_FLOAT_EQ(curve.Evaluate(-4.0f), 5.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(9.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 7.0f) << "a stepped key holds until the next";
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 1.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
}

TEST(AnimationCurve, KeysAreKeptInTimeOrderAndOneTimeHoldsOneKey) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(Keyframe(2.0f, 1.0f)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(0.0f, 0.0f)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(1.0f, 9.0f)), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(1.0f, 4.0f)), 1);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_FLOAT_EQ(curve.Keys()[1].value, 4.0f);
    EXPECT_FLOAT_EQ(curve.StartTime(), 0.0f);
    EXPECT_FLOAT_EQ(curve.EndTime(), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 4.0f);
}

}  // namespace
}  // namespace Platform::Tween
