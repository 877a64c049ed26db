/*
 * Builds, combines and interpolates rotations stored as x, y, z and the scalar w. Angles enter and
 * leave in degrees and are halved in radians inside. A product applies its right operand first,
 * for rotations and for points alike. Directions or quaternions with no usable length give the
 * identity instead of a division by zero. Inverse, Angle and the rotation of a point use formulas
 * that hold for unit quaternions and do not normalize their input.
 */
#include "Platform/Engine/Quaternion.h"

#include <cmath>

namespace Platform::Engine {

namespace {

// Maps any finite angle into 0 up to but not including 360: 725 becomes 5, and -90 becomes 270.
float NormalizeDegrees(float degrees) {
    float result = std::fmod(degrees, 360.0f);
    if (result < 0.0f) result += 360.0f;
    if (result >= 360.0f) result = 0.0f;  // -1e-8 + 360 rounds up to 360
    return result;
}

// A unit vector perpendicular to the unit `direction`.
Vector3 AnyPerpendicular(Vector3 direction) {
    // A direction along Right makes this cross product vanish; Up is then far from parallel and
    // takes its place.
    Vector3 axis = Vector3::Cross(direction, Vector3::Right());
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(direction, Vector3::Up());
    return axis.Normalized();
}

// The rotation whose matrix has the given orthonormal columns.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    // For a unit quaternion the trace is 4w² - 1, so a positive one means |w| above 0.5 and s = 4w
    // is a good divisor. Otherwise the largest diagonal element picks the largest of x, y and z to
    // divide by. A half turn about y has the diagonal (-1, 1, -1): the third branch gets s = 4,
    // hence y = 1 and w = 0.
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

}  // namespace

// The product of three single-axis quaternions, written out. Euler(0, 90, 0) leaves only y and w,
// both about 0.7071.
Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const float halfX = xDegrees * Mathf::Deg2Rad * 0.5f;
    const float halfY = yDegrees * Mathf::Deg2Rad * 0.5f;
    const float halfZ = zDegrees * Mathf::Deg2Rad * 0.5f;
    const float sx = std::sin(halfX), cx = std::cos(halfX);
    const float sy = std::sin(halfY), cy = std::cos(halfY);
    const float sz = std::sin(halfZ), cz = std::cos(halfZ);
    // Ry * Rx * Rz: z first, then x, then y.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit.SqrMagnitude() == 0.0f) return Identity();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    // The operand order fixes the handedness: up x forward gives right, and forward x right gives
    // up.
    Vector3 right = Vector3::Cross(upwards, f);
    // `upwards` is zero or parallel to the view direction and cannot settle the roll, so the
    // shortest turn from Forward is taken instead.
    if (right.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::Forward(), f);
    right = right.Normalized();
    // Recomputed because `upwards` need not be perpendicular to `forward`; FromBasis needs
    // orthonormal columns.
    const Vector3 up = Vector3::Cross(f, right);
    return FromBasis(right, up, f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const Vector3 from = fromDirection.Normalized();
    const Vector3 to = toDirection.Normalized();
    if (from.SqrMagnitude() == 0.0f || to.SqrMagnitude() == 0.0f) return Identity();
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    const float dot = Mathf::Clamp(Vector3::Dot(from, to), -1.0f, 1.0f);
    Vector3 axis = Vector3::Cross(from, to);
    // The cross product vanishes for equal and for opposite directions, and the sign of dot tells
    // them apart. Opposite ones need a half turn, for which any perpendicular axis will do.
    if (axis.SqrMagnitude() < 1e-12f) {
        if (dot > 0.0f) return Identity();
        axis = AnyPerpendicular(from);
    }
    return AngleAxis(std::acos(dot) * Mathf::Rad2Deg, axis);
}

// The conjugate, which equals the inverse only at unit length.
Quaternion Quaternion::Inverse(Quaternion rotation) { return {-rotation.x, -rotation.y, -rotation.z, rotation.w}; }

Quaternion Quaternion::Normalize(Quaternion rotation) {
    const float magnitude = std::sqrt(Dot(rotation, rotation));
    if (magnitude < Mathf::Epsilon) return Identity();
    return {rotation.x / magnitude, rotation.y / magnitude, rotation.z / magnitude, rotation.w / magnitude};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, so the sign is dropped. The dot product is the cosine of
    // half the angle: 0.7071 gives 45, doubled to 90 degrees.
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    if (dot > 1.0f - kEpsilon) return 0.0f;
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    if (dot < 0.0f) {  // the shorter way round
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Nearly the same rotation: sin(theta) would divide by almost zero.
    if (dot > 0.9995f) {
        return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
    }
    const float theta = std::acos(dot);
    const float sinTheta = std::sin(theta);
    // The weights run from (1, 0) at t = 0 to (0, 1) at t = 1. The threshold above keeps sinTheta
    // over about 0.03. A t outside 0 to 1 carries on past the ends.
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

// Blends in a straight line and renormalizes: the same ends and path as Slerp without the
// trigonometry, but the turning speed varies with t.
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero below and lands exactly on `to`.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; the cap at 1 prevents overshooting. A
    // negative limit gives a negative t, which turns away from `to`.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::EulerAngles() const {
    const float sinX = Mathf::Clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    float ex, ey, ez;
    // Looking straight up or down: yaw and roll turn about the same axis, so all of
    // it goes to yaw.
    if (std::fabs(sinX) > 0.9999f) {
        // Within about 0.8 degrees of the pole both atan2 arguments of the usual yaw formula
        // approach zero, so yaw is read from other matrix elements. Euler(90, 30, 10) comes back
        // as (90, 20, 0), the same rotation.
        ex = Mathf::Sign(sinX) * 90.0f;
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
        ez = 0.0f;
    } else {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    return {NormalizeDegrees(ex), NormalizeDegrees(ey), NormalizeDegrees(ez)};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Expands the quaternion into its rotation matrix and multiplies. A quarter turn about y takes (0,
// 0, 1) to (1, 0, 0).
Vector3 operator*(Quaternion rotation, Vector3 point) {
    const float x2 = rotation.x * 2.0f, y2 = rotation.y * 2.0f, z2 = rotation.z * 2.0f;
    const float xx = rotation.x * x2, yy = rotation.y * y2, zz = rotation.z * z2;
    const float xy = rotation.x * y2, xz = rotation.x * z2, yz = rotation.y * z2;
    const float wx = rotation.w * x2, wy = rotation.w * y2, wz = rotation.w * z2;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

}  // namespace Platform::Engine
