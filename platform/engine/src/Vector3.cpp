/*
 * Blends between two vectors by turning the direction and interpolating the length separately.
 * From (1, 0, 0) to (0, 3, 0), a t of 0.5 gives a direction 45 degrees round and a length of 2.
 */
#include "Platform/Engine/Vector3.h"

#include <cmath>

#include "Platform/Engine/Quaternion.h"

namespace Platform::Engine {

namespace {

// A unit vector perpendicular to the unit `direction`: the turn axis between opposite
// directions, where the cross product vanishes.
Vector3 PerpendicularTo(Vector3 direction) {
    Vector3 axis = Vector3::Cross(direction, Vector3::Right());
    // A direction along Right has no cross product with it, so Up is used.
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(direction, Vector3::Up());
    return axis.Normalized();
}

}  // namespace

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    // A near-zero vector has no usable direction, so a straight blend replaces the turn.
    if (lengthA < kEpsilon || lengthB < kEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    // Rounding can push the dot product past 1, where acos gives NaN.
    const float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
    if (angle < 1e-5f) return LerpUnclamped(a, b, t);
    Vector3 axis = Cross(dirA, dirB);
    axis = axis.SqrMagnitude() < 1e-12f ? PerpendicularTo(dirA) : axis.Normalized();
    const Vector3 direction = Quaternion::AngleAxis(angle * t * Mathf::Rad2Deg, axis) * dirA;
    return direction * (lengthA + (lengthB - lengthA) * t);
}

}  // namespace Platform::Engine
