#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Platform/Tween/EaseFunctions.h"

namespace Platform::Tween {
namespace {

struct Family {
    const char* name;
    Ease in;
    Ease out;
    Ease inOut;
};

constexpr std::array<Family, 10> Families = {{
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
}};

// Every curve starts at 0 and ends at 1; Out mirrors In (Out(t) = 1 - In(1 - t)); InOut
// is In squeezed into the first half and Out into the second (but for Elastic and Back).
TEST(Ease, EachFamilyEndsAtZeroAndOneAndItsOutAndInOutMirrorItsIn) {
    for (const Family& family : Families) {
        SCOPED_TRACE(family.name);
        for (Ease ease : {family.in, family.out, family.inOut}) {
            EXPECT_NEAR(EaseFunctions::Evaluate(ease, 0.0f), 0.0f, 1e-6f);
            EXPECT_NEAR(EaseFunctions::Evaluate(ease, 1.0f), 1.0f, 1e-6f);
        }
        for (int step = 0; step <= 20; ++step) {
            const float t = static_cast<float>(step) / 20.0f;
            SCOPED_TRACE(t);
            const float in = EaseFunctions::Evaluate(family.in, t);
            EXPECT_NEAR(EaseFunctions::Evaluate(family.out, 1.0f - t), 1.0f - in, 2e-5f);
            // Their InOut forms have parameters of their own (a longer period, a larger overshoot).
            if (family.in == Ease::InElastic || family.in == Ease::InBack) continue;
            EXPECT_NEAR(EaseFunctions::Evaluate(family.inOut, t * 0.5f), in * 0.5f, 2e-5f);
            EXPECT_NEAR(EaseFunctions::Evaluate(family.inOut, 0.5f + t * 0.5f),
                        0.5f + EaseFunctions::Evaluate(family.out, t) * 0.5f, 2e-5f);
        }
    }
}

TEST(Ease, KnownPointsOfEachCurve) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
        {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        // Back dips below 0 before it rises: t^2 * (2.70158 t - 1.70158).
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseFunctions::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, OvershootAndAmplitudeShapeBackAndElastic) {
    // No overshoot: Back is a plain cubic.
    EXPECT_NEAR(EaseFunctions::Evaluate(Ease::InBack, 0.5f, 0.0f, 0.0f), 0.125f, 1e-6f);
    // A larger amplitude raises the first wave above the default one.
    EXPECT_GT(EaseFunctions::Evaluate(Ease::OutElastic, 0.1f, 2.0f, 0.0f),
              EaseFunctions::Evaluate(Ease::OutElastic, 0.1f));
    // A longer period swings more slowly: at 0.5 the default wave is on its way down.
    EXPECT_NE(EaseFunctions::Evaluate(Ease::OutElastic, 0.5f, 1.0f, 0.6f),
              EaseFunctions::Evaluate(Ease::OutElastic, 0.5f));
}

}  // namespace
}  // namespace Platform::Tween
