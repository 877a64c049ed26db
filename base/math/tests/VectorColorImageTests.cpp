#include <gtest/gtest.h>

#include <cmath>

#include "base/math/ColorExtensions.h"
#include "base/math/ImageUtils.h"
#include "base/math/VectorExtensions.h"

namespace Base::Math {
namespace {

using Platform::Engine::Color;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

TEST(VectorExtensions, EditsAndComparisons) {
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(VectorExtensions::SetX(v, 9).x, 9.0f);
    EXPECT_EQ(VectorExtensions::SetY(v, 9).y, 9.0f);
    EXPECT_EQ(VectorExtensions::SetZ(v, 9).z, 9.0f);
    EXPECT_EQ(VectorExtensions::SetZ(v, 9).x, 1.0f);
    EXPECT_EQ(VectorExtensions::SetX(Vector2{1, 2}, 5).y, 2.0f);
    EXPECT_EQ(VectorExtensions::SetY(Vector2{1, 2}, 5).y, 5.0f);
    const Vector2 ground = VectorExtensions::ToVector2XZ(v);
    EXPECT_EQ(ground.x, 1.0f);
    EXPECT_EQ(ground.y, 3.0f);

    EXPECT_TRUE(VectorExtensions::IsVector3EqualApproximately({1000, 0, 0}, {1000.0005f, 0, 0}));
    EXPECT_FALSE(VectorExtensions::IsVector3EqualApproximately({1, 0, 0}, {1.00001f, 0, 0}));
    EXPECT_TRUE(VectorExtensions::IsLooselyEqual({1, 1, 1}, {1.5f, 0.5f, 1}, 0.5f));
    EXPECT_FALSE(VectorExtensions::IsLooselyEqual({1, 1, 1}, {1.5f, 0.5f, 1.6f}, 0.5f));
}

void ExpectColor(const Color& actual, float r, float g, float b, float a) {
    EXPECT_NEAR(actual.r, r, 1e-5f);
    EXPECT_NEAR(actual.g, g, 1e-5f);
    EXPECT_NEAR(actual.b, b, 1e-5f);
    EXPECT_NEAR(actual.a, a, 1e-5f);
}

TEST(ColorExtensions, RandomColorsKeepSaturationAndValueAndDrawHueThenAlpha) {
    RandomColor fixed;
    fixed.BaseColor = Color(1, 0, 0, 1);
    fixed.MinAlpha = 0.25f;
    fixed.MaxAlpha = 0.25f;
    Random random(1);
    ExpectColor(ColorExtensions::GetRandomColor(fixed, random), 1, 0, 0, 0.25f);

    // The same draws by hand: hue shift first, alpha second.
    RandomColor varied;
    varied.BaseColor = Color(0.8f, 0.2f, 0.2f, 1);
    varied.HueVariation = 0.2f;
    varied.MinAlpha = 0.5f;
    varied.MaxAlpha = 1.0f;
    Random expected(77);
    const float shift = expected.Range(-0.2f, 0.2f);
    const float alpha = expected.Range(0.5f, 1.0f);
    float h, s, v;
    Color::RGBToHSV(varied.BaseColor, h, s, v);
    float hue = h + shift;
    if (hue < 0) hue += 1;
    const Color manual = Color::HSVToRGB(std::fmod(hue, 1.0f), s, v);
    Random actual(77);
    ExpectColor(ColorExtensions::GetRandomColor(varied, actual), manual.r, manual.g, manual.b, alpha);

    for (int i = 0; i < 200; ++i) {
        const Color color = ColorExtensions::GetRandomColor(varied, actual);
        float ch, cs, cv;
        Color::RGBToHSV(color, ch, cs, cv);
        ASSERT_NEAR(cs, s, 1e-4f);
        ASSERT_NEAR(cv, v, 1e-4f);
        ASSERT_GE(color.a, 0.5f);
        ASSERT_LE(color.a, 1.0f);
    }
    ExpectColor(ColorExtensions::WithAlpha(Color(0.1f, 0.2f, 0.3f, 1), 0.4f), 0.1f, 0.2f, 0.3f, 0.4f);
}

TEST(ImageUtils, ScaleToFitShrinksAndEnlarges) {
    const Vector2 shrunk = ImageUtils::ScaleToFit({400, 200}, {100, 100});
    EXPECT_EQ(shrunk.x, 100.0f);
    EXPECT_EQ(shrunk.y, 50.0f);
    const Vector2 grown = ImageUtils::ScaleToFit({10, 20}, {100, 100});
    EXPECT_EQ(grown.x, 50.0f);
    EXPECT_EQ(grown.y, 100.0f);
}

}  // namespace
}  // namespace Base::Math
