/*
 * Builds 4x4 transforms for column vectors and multiplies them. Elements are addressed as (row,
 * column) but stored column by column, so the translation sits in values 12 to 14. The builders
 * write just the elements that differ from the identity and rely on a new Matrix4x4 being one.
 */
#include "Platform/Engine/Matrix4x4.h"

#include <cmath>

#include "Platform/Engine/Mathf.h"

namespace Platform::Engine {

namespace {

// The rotation's 3x3 matrix by rows, with the same products as Quaternion * Vector3.
std::array<std::array<float, 3>, 3> RotationRows(Quaternion rotation) {
    // Nothing here divides by the quaternion's length, so it must be a unit one. A quarter turn
    // about y, (0, 0.7071, 0, 0.7071), makes yy and wy 1 and gives the rows (0, 0, 1), (0, 1, 0),
    // (-1, 0, 0).
    const float x2 = rotation.x * 2.0f, y2 = rotation.y * 2.0f, z2 = rotation.z * 2.0f;
    const float xx = rotation.x * x2, yy = rotation.y * y2, zz = rotation.z * z2;
    const float xy = rotation.x * y2, xz = rotation.x * z2, yz = rotation.y * z2;
    const float wx = rotation.w * x2, wy = rotation.w * y2, wz = rotation.w * z2;
    return {{{1.0f - (yy + zz), xy - wz, xz + wy},
             {xy + wz, 1.0f - (xx + zz), yz - wx},
             {xz - wy, yz + wx, 1.0f - (xx + yy)}}};
}

// An axis scaled to zero has no inverse; zero keeps infinities and NaN out of the resulting
// matrix.
float InverseOrZero(float value) { return value == 0.0f ? 0.0f : 1.0f / value; }

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const auto rows = RotationRows(rotation);
    Matrix4x4 result;
    for (int row = 0; row < 3; ++row) {
        const auto& r = rows[static_cast<std::size_t>(row)];
        // Scale applies before rotation, so it multiplies columns, not rows.
        result(row, 0) = r[0] * scale.x;
        result(row, 1) = r[1] * scale.y;
        result(row, 2) = r[2] * scale.z;
        result(row, 3) = position[row];
    }
    return result;
}

Matrix4x4 Matrix4x4::InverseTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // (T R S)^-1 = S^-1 R^T T^-1: row i of the linear part is row i of R^T over s_i.
    const auto rows = RotationRows(rotation);
    const float inverseScale[] = {InverseOrZero(scale.x), InverseOrZero(scale.y), InverseOrZero(scale.z)};
    Matrix4x4 result;
    for (int row = 0; row < 3; ++row) {
        const float s = inverseScale[row];
        float translation = 0.0f;
        for (int column = 0; column < 3; ++column) {
            // Row and column are swapped on purpose: the transpose of a rotation is its inverse.
            const float element = rows[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] * s;
            result(row, column) = element;
            // Accumulates minus this row times the position. With no rotation, x scale 2 and x
            // position 4, the element is 0.5 and the translation -2, so x = 4 maps back to 0.
            translation -= element * position[column];
        }
        result(row, 3) = translation;
    }
    return result;
}

// The field of view is vertical and in degrees, and the view looks down -z. Depth runs from -1 at
// zNear to 1 at zFar: with 1 and 3 the depth row is -2, -3, so z = -3 gives 3, divided by w = 3.
Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
    const float cotangent = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 result;
    result(0, 0) = cotangent / aspect;
    result(1, 1) = cotangent;
    result(2, 2) = (zFar + zNear) / depth;
    result(2, 3) = 2.0f * zFar * zNear / depth;
    result(3, 2) = -1.0f;
    // Clears the identity's 1, so that w is exactly -z.
    result(3, 3) = 0.0f;
    return result;
}

// Maps the box to -1..1 on each axis, with z = -zNear going to -1. The two limits of a pair must
// differ, or the division is by zero.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 result;
    result(0, 0) = 2.0f / (right - left);
    result(1, 1) = 2.0f / (top - bottom);
    result(2, 2) = -2.0f / (zFar - zNear);
    result(0, 3) = -(right + left) / (right - left);
    result(1, 3) = -(top + bottom) / (top - bottom);
    result(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return result;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 result;
    result(0, 0) = scale.x;
    result(1, 1) = scale.y;
    result(2, 2) = scale.z;
    return result;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            result(row, column) = a(row, 0) * b(0, column) + a(row, 1) * b(1, column) + a(row, 2) * b(2, column) +
                                  a(row, 3) * b(3, column);
        }
    }
    return result;
}

// Both bottom rows must be 0 0 0 1: they are never read, so a projection matrix would give a wrong
// product.
Matrix4x4 MultiplyAffine(const Matrix4x4& a, const Matrix4x4& b) {
    const auto& x = a.values;
    const auto& y = b.values;
    Matrix4x4 result;
    auto& r = result.values;
    for (std::size_t column = 0; column < 4; ++column) {
        const std::size_t c = column * 4;
        for (std::size_t row = 0; row < 3; ++row) {
            r[c + row] = x[row] * y[c] + x[4 + row] * y[c + 1] + x[8 + row] * y[c + 2];
        }
    }
    // The translation column picks up a's translation; the bottom row stays 0 0 0 1.
    r[12] += x[12];
    r[13] += x[13];
    r[14] += x[14];
    return result;
}

}  // namespace Platform::Engine
