/*
 * Pins the numeric behaviour of the math value types: tolerances, results at the edges, and the
 * order in which rotations and matrices combine. The tests share no state, so they can run in any
 * order. Two kinds of equality are in play: floats under EXPECT_EQ must match exactly, while
 * vectors go through their own operator==, which accepts a tiny distance. Angles are in degrees,
 * and the axes are x right, y up and z forward.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {
namespace {

TEST(Mathf, ApproximatelyUsesRelativeToleranceAndTheSmallestFloatNotFltEpsilon) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The tolerance grows with the larger operand: at 1000 it is about 0.001, so a gap of 0.0005
    // passes, while at 1 a gap of 2e-6 already fails. Next to zero the relative part vanishes
    // (1e-7 * 1e-6 = 1e-13), and only a floor of a few Mathf::Epsilon is left, somewhere between
    // the 4 that pass and the 9 that fail.
    const Case cases[] = {
        {1.0f, 1.0f + 5e-7f, true},  // within 1e-6 relative
        {1.0f, 1.0f + 2e-6f, false},
        {1000.0f, 1000.0005f, true},
        {0.0f, 0.0f, true},
        {0.0f, 1e-7f, false},  // FLT_EPSILON * 8 would call this equal
        {0.0f, 4.0f * Mathf::Epsilon, true},
        {0.0f, 9.0f * Mathf::Epsilon, false},
        {-2.0f, 2.0f, false},
    };
    for (const Case& c : cases) {
        // The streamed operands tell which row failed, since the rows share one line number.
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    }
}

TEST(Mathf, ClampLerpAndInverseLerp) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 2.0f), 2.0f);
    // Integer arguments must give an integer result, unlike the float call above.
    EXPECT_EQ(Mathf::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    // Exact comparison works here because the inputs and results are representable in binary: 2 +
    // (4 - 2) * 0.5 = 3.
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 3.0f), 4.0f);  // t is clamped
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);  // no division by zero
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);                  // half to even
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    // Takes the short way round: 10 - 350 = -340, which wraps to +20.
    EXPECT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
}

TEST(Vector3, ArithmeticAndTheEngineEquality) {
    const Vector3 a{1.0f, 2.0f, 3.0f};
    const Vector3 b{4.0f, 5.0f, 6.0f};
    EXPECT_EQ(a + b, Vector3(5.0f, 7.0f, 9.0f));
    EXPECT_EQ(b - a, Vector3(3.0f, 3.0f, 3.0f));
    EXPECT_EQ(a * 2.0f, Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(b / 2.0f, Vector3(2.0f, 2.5f, 3.0f));
    // 1*4 + 2*5 + 3*6 = 32.
    EXPECT_EQ(Vector3::Dot(a, b), 32.0f);
    // Fixes the operand order: (1,0,0) x (0,1,0) = (0,0,1), and swapping the operands would give
    // -Forward.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_FLOAT_EQ(Vector3(3.0f, 4.0f, 0.0f).Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3::Zero(), Vector3(0.0f, 0.0f, 2.0f)), 2.0f);
    // Equality is "nearly": a squared distance below 1e-10.
    EXPECT_TRUE(a == Vector3(1.0f, 2.0f, 3.000005f));
    // The gap of 0.00002 squares to 4e-10, above the limit, while the 0.000005 accepted before
    // squares to 2.5e-11.
    EXPECT_FALSE(a == Vector3(1.0f, 2.0f, 3.00002f));
}

TEST(Vector3, NormalizedGivesZeroBelowTheEngineThreshold) {
    EXPECT_EQ(Vector3(0.0f, 0.0f, 5.0f).Normalized(), Vector3::Forward());
    // Length 5e-6 is too short to give a direction. The check reads x as a plain float because the
    // vector operator== would also accept the unchanged input as zero.
    const Vector3 tiny = Vector3(0.000005f, 0.0f, 0.0f).Normalized();
    EXPECT_EQ(tiny.x, 0.0f);
    EXPECT_EQ(Vector2(0.0f, 3.0f).Normalized(), Vector2::Up());
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Up()), 90.0f);
    // A zero vector has no direction, so the cosine would be 0 / 0. The result has to be 0 and not
    // NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
}

TEST(Vector3, SlerpTurnsTheDirectionAndInterpolatesTheLength) {
    // Length and direction are blended separately: the length goes from 2 to 4 and is 3 halfway,
    // the angle is half of 90. A straight Lerp would give (1, 0, 2), with length 2.24 and an angle
    // of 63 degrees.
    const Vector3 halfway = Vector3::Slerp(Vector3::Right() * 2.0f, Vector3::Forward() * 4.0f, 0.5f);
    EXPECT_NEAR(halfway.Magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(halfway, Vector3::Right()), 45.0f, 1e-3f);
    // Opposite directions span no unique plane, and the sine of 180 degrees gives nothing to
    // divide by. Even so, t = 1 must land on the end point.
    EXPECT_EQ(Vector3::Slerp(Vector3::Right(), -Vector3::Right(), 1.0f), -Vector3::Right());
}

TEST(Quaternion, EulerRotatesZThenXThenY) {
    // 90 degrees about y turns forward into right.
    EXPECT_EQ(Quaternion::Euler(0.0f, 90.0f, 0.0f) * Vector3::Forward(), Vector3::Right());
    // x then y: forward tilts down to -up under x = 90, and a yaw leaves -up alone.
    EXPECT_EQ(Quaternion::Euler(90.0f, 90.0f, 0.0f) * Vector3::Forward(), Vector3::Down());
    // z first: right rolls to up, then the yaw of 90 leaves up alone.
    EXPECT_EQ(Quaternion::Euler(0.0f, 90.0f, 90.0f) * Vector3::Right(), Vector3::Up());
    // In a product the right factor acts first, so z, x, y order is written as y * x * z. Any
    // other order of these three factors gives a different rotation.
    const Quaternion composed = Quaternion::Euler(0.0f, 30.0f, 0.0f) * Quaternion::Euler(20.0f, 0.0f, 0.0f) *
                                Quaternion::Euler(0.0f, 0.0f, 10.0f);
    EXPECT_TRUE(composed == Quaternion::Euler(20.0f, 30.0f, 10.0f));
}

// Angles are compared as rotations and not number by number, because several triples can name one
// rotation and negative input comes back shifted: -45 is the same turn as 315. The range is half
// open, so 360 itself must read as 0.
TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    const Vector3 angles[] = {
        {10.0f, 20.0f, 30.0f}, {-45.0f, 100.0f, -170.0f}, {0.0f, 270.0f, 0.0f}, {89.0f, 10.0f, 5.0f}};
    for (const Vector3& a : angles) {
        const Quaternion q = Quaternion::Euler(a);
        const Vector3 back = q.EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), q), 0.01f) << a.x << "," << a.y << "," << a.z;
    }
    // Straight down: yaw and roll merge, the rotation survives.
    const Quaternion down = Quaternion::Euler(90.0f, 40.0f, 0.0f);
    // With x at 90 only the difference of yaw and roll counts: (90, 40, 0) and (90, 0, -40) are
    // the same rotation. Checking the single angles would therefore fail on a correct answer, and
    // the bound is wider than in the loop above.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(down.EulerAngles()), down), 0.05f);
}

TEST(Quaternion, InverseAngleLookRotationAndSlerp) {
    const Quaternion q = Quaternion::Euler(10.0f, 50.0f, -20.0f);
    EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::Identity());
    // Rotating and then undoing it must return a vector that is not of unit length, so the length
    // has to survive too.
    EXPECT_EQ(Quaternion::Inverse(q) * (q * Vector3(1.0f, 2.0f, 3.0f)), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0.0f, 90.0f, 0.0f)), 90.0f, 1e-3f);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Right()) * Vector3::Forward(), Vector3::Right());
    // Halfway through a turn of 90 degrees lies 45 degrees from the start.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0.0f, 90.0f, 0.0f), 0.5f),
                                  Quaternion::Identity()),
                45.0f, 1e-3f);
    EXPECT_EQ(Quaternion::AngleAxis(90.0f, Vector3::Up()) * Vector3::Forward(), Vector3::Right());
}

TEST(Color, HsvRoundTripAndTheEngineSextants) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue runs from 0 to 1 in sixths. For (0.2, 0.4, 0.1) the maximum is 0.4 and the spread 0.3,
    // so s = 0.3 / 0.4 = 0.75 and, with green largest, h = (2 + (0.1 - 0.2) / 0.3) / 6 = 0.2778.
    // Grey has no spread and black no maximum to divide by; both must give hue and saturation 0.
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f}, 0.0f, 1.0f, 1.0f},         {{0.0f, 1.0f, 0.0f}, 1.0f / 3.0f, 1.0f, 1.0f},
        {{0.0f, 0.0f, 1.0f}, 2.0f / 3.0f, 1.0f, 1.0f},  {{1.0f, 0.0f, 1.0f}, 5.0f / 6.0f, 1.0f, 1.0f},
        {{0.5f, 0.5f, 0.5f}, 0.0f, 0.0f, 0.5f},         {{0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f},
        {{0.2f, 0.4f, 0.1f}, 0.27777779f, 0.75f, 0.4f},
    };
    for (const Case& c : cases) {
        // -1 lies outside the expected results, so an output that is left unwritten fails the
        // checks.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f);
        EXPECT_NEAR(s, c.s, 1e-6f);
        EXPECT_NEAR(v, c.v, 1e-6f);
        EXPECT_TRUE(Color::HSVToRGB(h, s, v) == Color(c.rgb.r, c.rgb.g, c.rgb.b, 1.0f));
    }
    // Above 1 a value stays HDR unless asked otherwise.
    EXPECT_EQ(Color::HSVToRGB(0.0f, 1.0f, 2.0f).r, 2.0f);
    // Passing false for the last argument limits the channel: 2 becomes 1.
    EXPECT_EQ(Color::HSVToRGB(0.0f, 1.0f, 2.0f, false).r, 1.0f);
    // Zero saturation means grey, where hue has no effect; alpha must still be 1.
    EXPECT_EQ(Color::HSVToRGB(0.5f, 0.0f, 0.3f).a, 1.0f);
}

TEST(Rect, EdgesAndContainsIncludesTheMinimumOnly) {
    // The arguments are x, y, width and height, so the far edges are 1 + 3 = 4 and 2 + 4 = 6.
    const Rect rect{1.0f, 2.0f, 3.0f, 4.0f};
    EXPECT_EQ(rect.xMin(), 1.0f);
    EXPECT_EQ(rect.xMax(), 4.0f);
    EXPECT_EQ(rect.yMin(), 2.0f);
    EXPECT_EQ(rect.yMax(), 6.0f);
    EXPECT_TRUE(rect.Contains(Vector2(1.0f, 2.0f)));
    // Only one coordinate sits on a far edge here and in the next check, so each axis is tested by
    // itself. With the far edges excluded, two rects that share a border never both contain a
    // point on it.
    EXPECT_FALSE(rect.Contains(Vector2(4.0f, 3.0f)));
    EXPECT_FALSE(rect.Contains(Vector2(2.0f, 6.0f)));
    // The Vector3 form ignores z, hence the 100.
    EXPECT_TRUE(rect.Contains(Vector3(3.9f, 5.9f, 100.0f)));
    EXPECT_EQ(Rect::MinMaxRect(1.0f, 2.0f, 4.0f, 6.0f), rect);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslatesAndAProductAppliesTheRightFactorFirst) {
    // A tilted rotation and a scale that differs per axis make a wrong order visible; with uniform
    // scale, swapping scale and rotation would go unnoticed.
    const Vector3 position{1.0f, -2.0f, 3.0f};
    const Quaternion rotation = Quaternion::Euler(20.0f, 70.0f, -35.0f);
    const Vector3 scale{2.0f, 0.5f, 3.0f};
    const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 point{0.4f, 1.5f, -0.8f};

    EXPECT_EQ(trs.MultiplyPoint3x4(point), position + rotation * Vector3::Scale(scale, point));
    // A vector is a direction, so the translation must not be added.
    EXPECT_EQ(trs.MultiplyVector(point), rotation * Vector3::Scale(scale, point));
    // Column by column, as OpenGL reads it: the translation is elements 12..14.
    EXPECT_EQ(Vector3(trs.values[12], trs.values[13], trs.values[14]), position);
    EXPECT_EQ(trs(3, 3), 1.0f);
    // Shows that the row comes first in the call: with the indices swapped this would read the x
    // translation, which is 1.
    EXPECT_EQ(trs(3, 0), 0.0f);

    const Matrix4x4 outer = Matrix4x4::TRS({5.0f, 0.0f, 0.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::One());
    EXPECT_EQ((outer * trs).MultiplyPoint3x4(point), outer.MultiplyPoint3x4(trs.MultiplyPoint3x4(point)));
    const Matrix4x4 full = outer * trs;
    // Both factors have the bottom row 0 0 0 1, which is what lets the affine product stand in for
    // the full one. The tolerance leaves room for a different order of rounding.
    const Matrix4x4 affine = MultiplyAffine(outer, trs);
    for (std::size_t index = 0; index < full.values.size(); ++index) {
        EXPECT_NEAR(affine.values[index], full.values[index], 1e-5f) << "element " << index;
    }
}

TEST(Matrix4x4, InverseTrsUndoesTrsAndAZeroScaleAxisReadsBackAsZero) {
    const Vector3 position{-4.0f, 0.5f, 2.0f};
    const Quaternion rotation = Quaternion::Euler(-60.0f, 15.0f, 100.0f);
    const Vector3 point{3.0f, -1.0f, 0.25f};
    struct Case {
        Vector3 scale;
        Vector3 readBack;
    };
    // Scale 0 on y flattens the point, and its y of -1 cannot be recovered. The inverse must give
    // 0 there instead of the infinity or NaN of 1 / 0, and leave x = 3 and z = 0.25 intact.
    const Case cases[] = {
        {{2.0f, 0.5f, 3.0f}, point},
        {{2.0f, 0.0f, 3.0f}, {point.x, 0.0f, point.z}},
    };
    for (const Case& c : cases) {
        const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, c.scale);
        const Matrix4x4 inverse = Matrix4x4::InverseTRS(position, rotation, c.scale);
        EXPECT_EQ(inverse.MultiplyPoint3x4(trs.MultiplyPoint3x4(point)), c.readBack) << "scale y " << c.scale.y;
    }
    // Comparing the whole product with the identity also covers the bottom row, which the point
    // check cannot see.
    const Matrix4x4 identity = Matrix4x4::InverseTRS(position, rotation, {2.0f, 0.5f, 3.0f}) *
                               Matrix4x4::TRS(position, rotation, {2.0f, 0.5f, 3.0f});
    for (std::size_t index = 0; index < identity.values.size(); ++index) {
        EXPECT_NEAR(identity.values[index], Matrix4x4::Identity().values[index], 1e-5f) << "element " << index;
    }
}

}  // namespace
}  // namespace Platform::Engine
