#pragma once

#include <string>
#include <string_view>

#include "Platform/Json/Members.h"
#include "base/math/Random.h"

namespace Base::Math {

// A pair of floats from configuration content. Nothing requires min <= max; each
// operation says how it treats a reversed range.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    static const FloatRange Zero;

    constexpr FloatRange() = default;
    constexpr explicit FloatRange(float val) : min(val), max(val) {}
    constexpr FloatRange(float minValue, float maxValue) : min(minValue), max(maxValue) {}

    // Uniform between min and max, both ends possible.
    float RandomValue(Random& random) const;
    float Lerp(float percent) const;
    float LerpUnclamped(float percent) const;
    float PercentValue(float percent) const { return LerpUnclamped(percent); }
    // 0 when min equals max.
    float InverseLerp(float value) const;
    // Min below min, else max above max: a reversed range clamps everything to one end.
    float Clamp(float value) const;
    float MiddleValue() const { return (min + max) * 0.5f; }
    float Length() const;
    // Between the two ends inclusive, whichever is lower.
    bool IsInRange(float value) const;
    bool IsInside(const FloatRange& range) const { return range.min >= min && range.max <= max; }
    bool Overlaps(const FloatRange& range) const { return Overlaps(range.min, range.max); }
    bool Overlaps(float otherMin, float otherMax) const { return otherMin <= max && otherMax >= min; }
    bool IsZero() const { return min == 0.0f && max == 0.0f; }
    // Subtracts, while operator+ adds.
    FloatRange Offset(float val) const { return {min - val, max - val}; }

    // "[min]" when the ends are nearly equal, else "[min-max]", in the invariant culture.
    std::string ToString() const;
    // The same shapes with each number under a numeric format ("F1", "0.#", ...).
    std::string ToString(std::string_view format) const;
};

inline constexpr FloatRange FloatRange::Zero{0.0f, 0.0f};

inline FloatRange operator*(const FloatRange& range, float val) { return {range.min * val, range.max * val}; }
inline FloatRange operator+(const FloatRange& range, float val) { return {range.min + val, range.max + val}; }
inline FloatRange operator+(const FloatRange& a, const FloatRange& b) { return {a.min + b.min, a.max + b.max}; }

KORVO_JSON_MEMBERS(FloatRange, Platform::Json::Member("min", &FloatRange::min),
                   Platform::Json::Member("max", &FloatRange::max))

}  // namespace Base::Math
