#pragma once

#include <array>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {

// A 4x4 matrix in single precision, stored column by column as OpenGL reads it (the
// elements of column c are values[4c .. 4c+3]); a point is a column vector, so
// `a * b` applies b first, then a.
struct Matrix4x4 {
    std::array<float, 16> values{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                                 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    static Matrix4x4 Identity() { return {}; }
    // Scales, then rotates, then translates; the rotation is expected normalised.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // The inverse of TRS, except that an axis of scale 0 maps to 0 rather than to
    // infinity: a collapsed axis reads back as 0.
    static Matrix4x4 InverseTRS(Vector3 position, Quaternion rotation, Vector3 scale);

    // OpenGL's projections (camera space looks down -z; depth maps to -1..1).
    // fieldOfView is vertical, in degrees.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Scale(Vector3 scale);

    float operator()(int row, int column) const { return values[static_cast<std::size_t>(column * 4 + row)]; }
    float& operator()(int row, int column) { return values[static_cast<std::size_t>(column * 4 + row)]; }

    // The translation column.
    Vector3 GetPosition() const { return {values[12], values[13], values[14]}; }
    // An affine transform of a point: the bottom row is taken as 0 0 0 1.
    Vector3 MultiplyPoint3x4(Vector3 point) const {
        return {values[0] * point.x + values[4] * point.y + values[8] * point.z + values[12],
                values[1] * point.x + values[5] * point.y + values[9] * point.z + values[13],
                values[2] * point.x + values[6] * point.y + values[10] * point.z + values[14]};
    }
    // A projective transform of a point: divided by the resulting w.
    Vector3 MultiplyPoint(Vector3 point) const {
        const float w = values[3] * point.x + values[7] * point.y + values[11] * point.z + values[15];
        const Vector3 p = MultiplyPoint3x4(point);
        return {p.x / w, p.y / w, p.z / w};
    }
    // A direction: the translation does not apply.
    Vector3 MultiplyVector(Vector3 vector) const {
        return {values[0] * vector.x + values[4] * vector.y + values[8] * vector.z,
                values[1] * vector.x + values[5] * vector.y + values[9] * vector.z,
                values[2] * vector.x + values[6] * vector.y + values[10] * vector.z};
    }
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
// The same product for two affine matrices (bottom rows 0 0 0 1, as every TRS has),
// in little more than half the work: what a hierarchy of transforms multiplies.
Matrix4x4 MultiplyAffine(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace Platform::Engine
