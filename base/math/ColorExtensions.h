#pragma once

#include "Platform/Engine/Color.h"
#include "base/math/Random.h"
#include "base/math/RandomColor.h"

namespace Base::Math {

class ColorExtensions {
public:
    // Two draws, in this order: the hue shift in [-HueVariation, HueVariation] (the hue
    // wraps around the circle), then the alpha in [MinAlpha, MaxAlpha]. Saturation and
    // value are kept and the result is not clamped to the displayable range.
    static Platform::Engine::Color GetRandomColor(const RandomColor& randomColor, Random& random);
    static Platform::Engine::Color WithAlpha(Platform::Engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
};

}  // namespace Base::Math
