/*
 * Gives 3-D float arithmetic as inline functions on values, with a Vector2 accepted wherever a
 * Vector3 is taken by value. The simple functions work on the fields directly inside the struct,
 * while the larger ones are declared there and defined at the end, several of them built on the
 * free operators in between. Functions that divide by a length or a squared length first deal with
 * the near-zero case, each with its own fallback: zero, the input vector, the target or an angle
 * of 0. Equality is approximate and uses the same kEpsilon as normalising.
 */
#pragma once

#include <cmath>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Vector2.h"

namespace Platform::Engine {

// A 3-D value in single precision with the engine's lowercase fields. A Vector2 widens
// to it implicitly (z = 0); the narrowing the other way is explicit.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Below this length a vector counts as zero when normalising.
    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector3() = default;
    // With z left out, two values make a vector in the z = 0 plane, the same as widening a
    // Vector2.
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: a Vector2 widens implicitly, z = 0
    // Explicit because it drops z, and because implicit conversions both ways would make a mixed
    // sum such as Vector2 + Vector3 ambiguous.
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    // Any index other than 0 and 1 gives z; there is no range check.
    float& operator[](int index) { return index == 0 ? x : (index == 1 ? y : z); }
    float operator[](int index) const { return index == 0 ? x : (index == 1 ? y : z); }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const {
        const float magnitude = Magnitude();
        if (magnitude > kEpsilon) return {x / magnitude, y / magnitude, z / magnitude};
        return Zero();
    }
    void Normalize() { *this = Normalized(); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, as swapping a and b negates the result. Right cross Up gives (0, 0, 1),
    // which is Forward; parallel vectors give zero.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        const float dz = a.z - b.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    static float Magnitude(Vector3 v) { return v.Magnitude(); }
    // Returns a new vector and leaves its argument alone, unlike the member Normalize without
    // arguments, which overwrites the object.
    static Vector3 Normalize(Vector3 v) { return v.Normalized(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // The way to multiply component by component here: unlike Vector2, this type has no operator
    // for vector times vector.
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // From here to Reflect the bodies have to follow the free operators, which they use and which
    // are declared only after the struct.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    static Vector3 Project(Vector3 vector, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to);
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // Turns the direction of a towards b and interpolates the length linearly.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3& operator+=(Vector3 other) {
        x += other.x;
        y += other.y;
        z += other.z;
        return *this;
    }
    Vector3& operator-=(Vector3 other) {
        x -= other.x;
        y -= other.y;
        z -= other.z;
        return *this;
    }
    Vector3& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        return *this;
    }
    Vector3& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        return *this;
    }
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
// Nearly equal: the squared distance is below 1e-10.
inline bool operator==(Vector3 a, Vector3 b) {
    // As with Vector2, near equality does not carry over from pair to pair, and NaN in any field
    // makes the vectors unequal, so this does not suit exact lookups.
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < Vector3::kEpsilon * Vector3::kEpsilon;
}
inline bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

inline Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float squared = toTarget.SqrMagnitude();
    // Arriving returns the target itself, so repeated steps end on it exactly instead of circling
    // it with rounding errors. The zero test also guards the division below; a negative step moves
    // away from the target.
    if (squared == 0.0f || (maxDistanceDelta >= 0.0f && squared <= maxDistanceDelta * maxDistanceDelta)) return target;
    const float distance = std::sqrt(squared);
    return current + toTarget / distance * maxDistanceDelta;
}

inline Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    const float squared = vector.SqrMagnitude();
    // Passing this test with a maxLength of 0 or more means the length is above 0, so the division
    // holds. (0, 3, 4) limited to 2.5 compares 25 with 6.25 and gives (0, 1.5, 2).
    if (squared > maxLength * maxLength) {
        const float magnitude = std::sqrt(squared);
        return vector / magnitude * maxLength;
    }
    return vector;
}

inline Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const float squared = Dot(onNormal, onNormal);
    if (squared < Mathf::Epsilon) return Zero();
    // Dividing by the squared length means onNormal need not be of unit length: (2, 3, 0) on (0,
    // 2, 0) has dot 6 and squared length 4, giving (0, 3, 0).
    return onNormal * Dot(vector, onNormal) / squared;
}

inline Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    const float squared = Dot(planeNormal, planeNormal);
    // A normal too short to define a plane removes nothing. This matches Project returning zero
    // there, so the two results still add up to the vector.
    if (squared < Mathf::Epsilon) return vector;
    return vector - planeNormal * Dot(vector, planeNormal) / squared;
}

inline Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
    // The normal must be of unit length, as nothing here divides by its length. (1, -1, 0) off (0,
    // 1, 0) has dot -1 and factor 2, giving (1, 1, 0). A normal and its opposite give the same
    // result, since the sign cancels out.
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return factor * inNormal + inDirection;
}

inline float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // The clamp keeps rounding from handing acos a value just outside -1..1, which would yield NaN
    // for parallel or opposite vectors.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

inline float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float angle = Angle(from, to);
    const Vector3 cross = Cross(from, to);
    // The axis decides only the sign, so its length does not matter, and the size stays the full
    // angle between the vectors, not the turn measured around the axis. Forward to Right has the
    // cross product (0, 1, 0), so it is 90 about Up and -90 about Down.
    return angle * Mathf::Sign(Dot(axis, cross));
}

}  // namespace Platform::Engine
