/*
 * Gives 2-D float arithmetic as small inline functions that take their vectors by value and return
 * new ones; the compound assignments, Normalize, the writable index and direct writes to the
 * fields change a vector in place. Nothing is cached, so a length is worked out again at each
 * call. Normalising and the equality operators share one tolerance, kEpsilon, so changing it
 * changes both. Apart from normalising and Angle, divisions by a caller's value have no zero check
 * and follow float rules.
 */
#pragma once

#include <cmath>

#include "Platform/Engine/Mathf.h"

namespace Platform::Engine {

// A 2-D value in single precision with the engine's lowercase fields.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Below this length a vector counts as zero when normalising.
    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // Any index other than 0 gives y; there is no range check.
    float& operator[](int index) { return index == 0 ? x : y; }
    float operator[](int index) const { return index == 0 ? x : y; }

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    Vector2 Normalized() const {
        const float magnitude = Magnitude();
        // Dividing by a tiny length would blow up rounding noise, so such a vector becomes exactly
        // zero; (3, 4) has length 5 and gives (0.6, 0.8).
        if (magnitude > kEpsilon) return {x / magnitude, y / magnitude};
        return Zero();
    }
    void Normalize() { *this = Normalized(); }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        return std::sqrt(dx * dx + dy * dy);
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // A t outside 0..1 runs past the ends: from 0 to 10 with t = 1.5 gives 15.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // A quarter turn counter-clockwise with the length kept: (1, 0) gives (0, 1).
    static Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const float dx = target.x - current.x;
        const float dy = target.y - current.y;
        const float squared = dx * dx + dy * dy;
        // The zero test keeps the division below from being 0 / 0, and the second test stops the
        // step from overshooting. A negative step fails the second test and so moves away from the
        // target. From (0, 0) to (3, 4) by 2, 25 is above 4, so the result is (1.2, 1.6).
        if (squared == 0.0f || (maxDistanceDelta >= 0.0f && squared <= maxDistanceDelta * maxDistanceDelta))
            return target;
        const float distance = std::sqrt(squared);
        return {current.x + dx / distance * maxDistanceDelta, current.y + dy / distance * maxDistanceDelta};
    }
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength) {
        const float squared = vector.SqrMagnitude();
        // Comparing squares spares the root for a vector that is short enough. maxLength is
        // expected to be 0 or more, as squaring loses its sign.
        if (squared > maxLength * maxLength) {
            const float magnitude = std::sqrt(squared);
            return {vector.x / magnitude * maxLength, vector.y / magnitude * maxLength};
        }
        return vector;
    }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to) {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        // Rounding can push the quotient just past 1 for parallel vectors, where acos would return
        // NaN.
        const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The z of the 3-D cross product: positive when `to` lies counter-clockwise of `from`, so
        // (1, 0) to (0, 1) is 90 and the reverse -90.
        const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
        return Angle(from, to) * sign;
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    Vector2& operator+=(Vector2 other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    Vector2& operator-=(Vector2 other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    Vector2& operator*=(float d) {
        x *= d;
        y *= d;
        return *this;
    }
    Vector2& operator/=(float d) {
        x /= d;
        y /= d;
        return *this;
    }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
// Nearly equal: the squared distance is below 1e-10.
inline bool operator==(Vector2 a, Vector2 b) {
    // Not transitive: x values 0, 0.000008 and 0.000016 are equal pairwise in sequence, but the
    // first and last are not. A vector holding NaN is unequal even to itself.
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < Vector2::kEpsilon * Vector2::kEpsilon;
}
inline bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

}  // namespace Platform::Engine
