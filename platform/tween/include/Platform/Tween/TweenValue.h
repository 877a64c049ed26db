#pragma once

#include <cmath>
#include <cstdint>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Tween {

// How a tween blends one kind of value between its start and its end. The factor is the
// eased progress; it leaves 0..1 where an ease overshoots, so nothing here clamps.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static float Lerp(float from, float to, float t) { return from + (to - from) * t; }
};

// Whole numbers round half to even.
template <>
struct TweenValue<std::int64_t> {
    static std::int64_t Lerp(std::int64_t from, std::int64_t to, float t) {
        const double change = static_cast<double>(to) - static_cast<double>(from);
        return static_cast<std::int64_t>(std::nearbyint(static_cast<double>(from) + change * static_cast<double>(t)));
    }
};

template <>
struct TweenValue<Engine::Vector2> {
    static Engine::Vector2 Lerp(Engine::Vector2 from, Engine::Vector2 to, float t) {
        return Engine::Vector2::LerpUnclamped(from, to, t);
    }
};

template <>
struct TweenValue<Engine::Vector3> {
    static Engine::Vector3 Lerp(Engine::Vector3 from, Engine::Vector3 to, float t) {
        return Engine::Vector3::LerpUnclamped(from, to, t);
    }
};

template <>
struct TweenValue<Engine::Color> {
    static Engine::Color Lerp(Engine::Color from, Engine::Color to, float t) {
        return Engine::Color::LerpUnclamped(from, to, t);
    }
};

// A rotation turns the shortest way from its start to its end, at an even speed.
template <>
struct TweenValue<Engine::Quaternion> {
    static Engine::Quaternion Lerp(Engine::Quaternion from, Engine::Quaternion to, float t) {
        return Engine::Quaternion::SlerpUnclamped(from, to, t);
    }
};

}  // namespace Platform::Tween
