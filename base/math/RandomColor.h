#pragma once

#include "Platform/Engine/Color.h"

namespace Base::Math {

// A colour from configuration content that varies in hue and opacity around a base
// colour whose saturation and brightness it keeps (ColorExtensions::GetRandomColor).
// Like every value of configuration content, it starts all zero.
struct RandomColor {
    Platform::Engine::Color BaseColor;
    // Largest hue shift either way, as a fraction of the hue circle.
    float HueVariation = 0.0f;
    float MinAlpha = 0.0f;
    float MaxAlpha = 0.0f;
};

}  // namespace Base::Math
