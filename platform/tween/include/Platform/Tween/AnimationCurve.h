#pragma once

#include <initializer_list>
#include <limits>
#include <vector>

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

// A curve through key frames, evaluated as a cubic Hermite spline between each pair of
// neighbouring keys from their values and tangents. Before the first key it holds the
// first value, after the last key the last value. Keys are kept in time order; two keys
// at one time keep the later-added one.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends (tangents 0): smooth start and stop.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    // The index where the key went.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }
    // The times of the first and the last key (0 and 0 without keys).
    float StartTime() const;
    float EndTime() const;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Platform::Tween
