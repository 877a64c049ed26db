/*
 * Holds a colour as four plain floats and does its arithmetic channel by channel, alpha included.
 * Nothing is clamped on construction or by the operators, so sums and products can leave 0..1; a
 * caller that needs a displayable value has to limit it. Lerp limits only its factor before
 * handing over to LerpUnclamped, and equality is approximate, so it suits comparison but not
 * hashing or ordering.
 */
#pragma once

#include "Platform/Engine/Mathf.h"

namespace Platform::Engine {

// An RGBA colour of floats, 0..1 for displayable values (HDR values may exceed 1).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Gives transparent black, alpha 0, whereas the three-value constructor below gives an opaque
    // colour.
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    // No range check: 0, 1 and 2 pick r, g and b, and every other index, negative ones included,
    // lands on alpha.
    float& operator[](int index) { return index == 0 ? r : (index == 1 ? g : (index == 2 ? b : a)); }
    float operator[](int index) const { return index == 0 ? r : (index == 1 ? g : (index == 2 ? b : a)); }

    float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    // The weights add up to 1, so white gives about 1 and pure green 0.587; alpha plays no part.
    float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    static Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }
    // A t outside 0..1 extrapolates: from 0.2 to 0.6 with t = 2 gives 1.0.
    static Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    // Hue, saturation and value, each in [0, 1]; hue is in [0, 1). Alpha is ignored.
    static void RGBToHSV(Color color, float& h, float& s, float& v);
    // Opaque colour of the hue, saturation and value; without hdr each channel is
    // clamped to [0, 1].
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

// Alpha is added too: two opaque colours sum to alpha 2.
constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
constexpr Color operator*(float d, Color x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
// No check for d = 0: the channels become infinite or not a number.
constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
// Nearly equal: the squared distance of the four channels is below 1e-10.
inline bool operator==(Color x, Color y) {
    // Channels 0.001 apart give 1e-6, so they differ; a NaN channel makes a colour unequal even to
    // itself.
    const float dr = x.r - y.r;
    const float dg = x.g - y.g;
    const float db = x.b - y.b;
    const float da = x.a - y.a;
    return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}
inline bool operator!=(Color x, Color y) { return !(x == y); }

}  // namespace Platform::Engine
