/*
 * Converts colours between RGB and HSV, with hue as a fraction of the full turn. RGBToHSV picks
 * the dominant channel and leaves the arithmetic to ToHsv; HSVToRGB goes the other way by
 * splitting the hue circle into six sextants.
 */
#include "Platform/Engine/Color.h"

#include <cmath>

namespace Platform::Engine {

namespace {

// The dominant channel gives the value; offset places the hue in the sextant of that
// channel (red 0, green 2, blue 4).
void ToHsv(float offset, float dominant, float first, float second, float& h, float& s, float& v) {
    v = dominant;
    // Black has no hue or saturation, and returning here avoids dividing by v.
    if (v == 0.0f) {
        s = 0.0f;
        h = 0.0f;
        return;
    }
    const float smallest = first > second ? second : first;
    const float range = v - smallest;
    if (range != 0.0f) {
        s = range / v;
        h = offset + (first - second) / range;
    } else {
        s = 0.0f;
        h = offset + (first - second);
    }
    h /= 6.0f;
    // Hues just below red come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which wraps
    // to 0.917.
    if (h < 0.0f) h += 1.0f;
}

}  // namespace

void Color::RGBToHSV(Color color, float& h, float& s, float& v) {
    // Strict comparisons pass ties on: cyan goes to the green branch, and grey to the red one,
    // where it gets hue 0.
    if (color.b > color.g && color.b > color.r) {
        ToHsv(4.0f, color.b, color.r, color.g, h, s, v);
    } else if (color.g > color.r) {
        ToHsv(2.0f, color.g, color.b, color.r, h, s, v);
    } else {
        ToHsv(0.0f, color.r, color.g, color.b, h, s, v);
    }
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color result = White();
    if (s == 0.0f) {
        result.r = result.g = result.b = v;
        return result;
    }
    if (v == 0.0f) {
        result.r = result.g = result.b = 0.0f;
        return result;
    }
    const float scaled = h * 6.0f;
    // floor, unlike a plain cast, takes a hue of -0.05 (scaled -0.3) to sextant -1 with fraction
    // 0.7.
    const int sextant = static_cast<int>(std::floor(scaled));
    const float fraction = scaled - static_cast<float>(sextant);
    // p is the lowest channel, while q falls and t rises across a sextant: h = 0.25 with s = v = 1
    // gives sextant 1, q = 0.5 and the colour (0.5, 1, 0).
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * fraction);
    const float t = v * (1.0f - s * (1.0f - fraction));
    result.r = result.g = result.b = 0.0f;
    // -1 and 6 come from hues just outside [0, 1) and wrap to the neighbouring sextant.
    switch (sextant) {
        case -1:
            result.r = v;
            result.g = p;
            result.b = q;
            break;
        case 0:
            result.r = v;
            result.g = t;
            result.b = p;
            break;
        case 1:
            result.r = q;
            result.g = v;
            result.b = p;
            break;
        case 2:
            result.r = p;
            result.g = v;
            result.b = t;
            break;
        case 3:
            result.r = p;
            result.g = q;
            result.b = v;
            break;
        case 4:
            result.r = t;
            result.g = p;
            result.b = v;
            break;
        case 5:
            result.r = v;
            result.g = p;
            result.b = q;
            break;
        case 6:
            result.r = v;
            result.g = t;
            result.b = p;
            break;
        // Hues further out keep the black set before the switch.
        default:
            break;
    }
    if (!hdr) {
        result.r = Mathf::Clamp(result.r, 0.0f, 1.0f);
        result.g = Mathf::Clamp(result.g, 0.0f, 1.0f);
        result.b = Mathf::Clamp(result.b, 0.0f, 1.0f);
    }
    return result;
}

}  // namespace Platform::Engine
