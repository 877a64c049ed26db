/*
 * Shifts a configured colour's hue and draws its alpha by a round trip through HSV.
 */
#include "base/math/ColorExtensions.h"

#include <cmath>

namespace Base::Math {

using Platform::Engine::Color;

Color ColorExtensions::GetRandomColor(const RandomColor& randomColor, Random& random) {
    float hue = 0;
    float saturation = 0;
    float value = 0;
    Color::RGBToHSV(randomColor.BaseColor, hue, saturation, value);
    hue += random.Range(-randomColor.HueVariation, randomColor.HueVariation);
    // fmod keeps the sign of its argument, so a negative hue needs a turn first: -0.05 becomes
    // 0.95.
    if (hue < 0.0f) hue += 1.0f;
    hue = std::fmod(hue, 1.0f);
    Color color = Color::HSVToRGB(hue, saturation, value, true);
    color.a = random.Range(randomColor.MinAlpha, randomColor.MaxAlpha);
    return color;
}

}  // namespace Base::Math
