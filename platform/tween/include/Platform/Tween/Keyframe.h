#pragma once

#include <limits>

namespace Platform::Tween {

// One key of an animation curve: the value at a time and the slopes on either side of it
// (value per unit of time). An infinite tangent holds the value until the next key.
struct Keyframe {
    static constexpr float Stepped = std::numeric_limits<float>::infinity();

    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float keyTime, float keyValue) : time(keyTime), value(keyValue) {}
    constexpr Keyframe(float keyTime, float keyValue, float in, float out)
        : time(keyTime), value(keyValue), inTangent(in), outTangent(out) {}
};

}  // namespace Platform::Tween
