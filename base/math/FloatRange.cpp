/*
 * Computes samples, interpolations, tests and text from a pair of ends. Sampling and interpolation
 * run from min towards max, so a reversed pair runs downwards, whereas IsInRange sorts the ends
 * first.
 */
#include "base/math/FloatRange.h"

#include <cmath>

#include "Platform/Engine/Mathf.h"
#include "base/utils/NumberFormatter.h"

namespace Base::Math {

using Platform::Engine::Mathf;

float FloatRange::RandomValue(Random& random) const { return random.Range(min, max); }

float FloatRange::Lerp(float percent) const { return min + Mathf::Clamp01(percent) * (max - min); }

float FloatRange::LerpUnclamped(float percent) const { return min + (max - min) * percent; }

float FloatRange::InverseLerp(float value) const {
    // Equal ends would divide by zero below.
    if (min == max) return 0.0f;
    return Mathf::Clamp01((value - min) / (max - min));
}

float FloatRange::Clamp(float value) const {
    // The order of the tests decides a reversed range: with ends 2 and 1, the value 1.5 gives 2,
    // while 3 gives 1.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float FloatRange::Length() const { return std::fabs(max - min); }

bool FloatRange::IsInRange(float value) const {
    const float low = min < max ? min : max;
    const float high = min < max ? max : min;
    return value >= low && value <= high;
}

std::string FloatRange::ToString() const { return ToString(""); }

std::string FloatRange::ToString(std::string_view format) const {
    using Base::Utils::NumberFormatter;
    if (Mathf::Approximately(min, max)) return "[" + NumberFormatter::Format(min, format) + "]";
    return "[" + NumberFormatter::Format(min, format) + "-" + NumberFormatter::Format(max, format) + "]";
}

}  // namespace Base::Math
