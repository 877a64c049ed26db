/*
 * Finds where a ray first enters a box, sphere or capsule, and the surface normal there. Cast
 * turns the ray into the shape's own frame, where the shape is centred on the origin and a box
 * lies along the axes, so Box, Sphere and Capsule need neither position nor rotation. Each gives
 * nullopt on a miss or when the ray starts in or on the shape. The turn leaves distances
 * unchanged, so Cast only has to turn the normal back and scale it to unit length.
 */
#include "PrimitiveRaycast.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Physics {

namespace {

struct Vec {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
};

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(Vec a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec Of(Engine::Vector3 v) { return {v.x, v.y, v.z}; }
Engine::Vector3 ToVector3(Vec v) { return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)}; }

// A unit rotation in double precision; Rotate turns a vector by it, Unrotate back.
struct Rotation {
    // Scales the quaternion to unit length, which Turn relies on. One of all zeros cannot be
    // scaled and becomes the identity: axis 0, w 1.
    explicit Rotation(Engine::Quaternion q) {
        const double length = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z + double(q.w) * q.w);
        const double scale = length > 0.0 ? 1.0 / length : 0.0;
        axis = {q.x * scale, q.y * scale, q.z * scale};
        w = length > 0.0 ? q.w * scale : 1.0;
    }
    // v + 2w (u x v) + 2 u x (u x v), for the rotation (u, w); its inverse is (-u, w).
    Vec Turn(Vec u, Vec v) const {
        // A quarter turn about z has u = (0, 0, 0.707) and w = 0.707. For v = (1, 0, 0), c * w is
        // (0, 0.5, 0) and u x c is (-0.5, 0, 0), which gives (0, 1, 0).
        const Vec c = Cross(u, v);
        return v + (c * w + Cross(u, c)) * 2.0;
    }
    Vec Rotate(Vec v) const { return Turn(axis, v); }
    Vec Unrotate(Vec v) const { return Turn(axis * -1.0, v); }

    Vec axis;
    double w = 1.0;
};

struct LocalHit {
    double distance;
    Vec normal;  // in the shape's frame, not yet of unit length
};

// From outside the sphere only: the caller has ruled out an origin inside.
std::optional<LocalHit> SphereEntry(Vec origin, Vec direction, Vec center, double radius) {
    const Vec offset = origin - center;
    // The quadratic's leading factor is left out because it is 1 for a unit direction. From (0, 0,
    // -5) along +z at a unit sphere round the origin, b = -5, c = 24 and the discriminant is 1, so
    // t = 4.
    const double b = Dot(offset, direction);
    const double c = Dot(offset, offset) - radius * radius;
    const double discriminant = b * b - c;
    if (discriminant < 0.0) return std::nullopt;
    const double t = -b - std::sqrt(discriminant);
    // From outside, both roots have the same sign, so a negative nearer root means the sphere lies
    // behind the ray.
    if (t < 0.0) return std::nullopt;
    return LocalHit{t, origin + direction * t - center};
}

// Cuts the ray with the slab between each pair of faces; the ray is in the box from the last entry
// to the first exit. With half 1, o = -3 and d = 1, an axis gives near = 2 and far = 4.
std::optional<LocalHit> Box(Vec origin, Vec direction, Vec half) {
    if (std::fabs(origin.x) <= half.x && std::fabs(origin.y) <= half.y && std::fabs(origin.z) <= half.z) {
        return std::nullopt;
    }
    double enter = -std::numeric_limits<double>::infinity();
    double leave = std::numeric_limits<double>::infinity();
    int enterAxis = -1;
    double enterSign = 0.0;
    for (int axis = 0; axis < 3; ++axis) {
        const double o = origin[axis];
        const double d = direction[axis];
        // A ray parallel to this slab is within it all along or never; dividing by d would give
        // infinities or NaN.
        if (d == 0.0) {
            if (std::fabs(o) > half[axis]) return std::nullopt;
            continue;
        }
        const double near = (-std::copysign(half[axis], d) - o) / d;
        const double far = (std::copysign(half[axis], d) - o) / d;
        // The strict comparison lets the lower axis supply the normal when the ray meets an edge
        // or corner exactly.
        if (near > enter) {
            enter = near;
            enterAxis = axis;
            enterSign = d > 0.0 ? -1.0 : 1.0;
        }
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    // A negative entry means the box lies behind the origin.
    if (enterAxis < 0 || enter < 0.0) return std::nullopt;
    Vec normal;
    normal[enterAxis] = enterSign;
    return LocalHit{enter, normal};
}

std::optional<LocalHit> Sphere(Vec origin, Vec direction, double radius) {
    if (Dot(origin, origin) <= radius * radius) return std::nullopt;
    return SphereEntry(origin, direction, {}, radius);
}

// The capsule is the union of a cylinder round the segment and a sphere at each end; from
// outside all of it, its first hit is the nearest first hit of the three parts.
std::optional<LocalHit> Capsule(Vec origin, Vec direction, double radius, double halfSegment, int axis) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    Vec nearestOnSegment;
    // The point of the segment closest to the origin decides whether the ray starts inside. The
    // clamp needs halfSegment to be zero or more.
    nearestOnSegment[axis] = std::clamp(origin[axis], -halfSegment, halfSegment);
    const Vec toSegment = origin - nearestOnSegment;
    if (Dot(toSegment, toSegment) <= radius * radius) return std::nullopt;

    std::optional<LocalHit> best;
    const auto consider = [&best](std::optional<LocalHit> hit) {
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    };
    Vec cap;
    cap[axis] = halfSegment;
    consider(SphereEntry(origin, direction, cap, radius));
    cap[axis] = -halfSegment;
    consider(SphereEntry(origin, direction, cap, radius));

    const double a = direction[u] * direction[u] + direction[v] * direction[v];
    // A ray parallel to the segment has a = 0 and can enter only through a cap.
    if (a > 0.0) {
        const double b = origin[u] * direction[u] + origin[v] * direction[v];
        const double c = origin[u] * origin[u] + origin[v] * origin[v] - radius * radius;
        const double discriminant = b * b - a * c;
        if (discriminant >= 0.0) {
            const double t = (-b - std::sqrt(discriminant)) / a;
            const double along = origin[axis] + direction[axis] * t;
            // This root is for an endless cylinder, so an entry beyond the segment's ends is
            // dropped and left to the caps.
            if (t >= 0.0 && std::fabs(along) <= halfSegment) {
                Vec normal = origin + direction * t;
                // The side's normal points straight away from the segment, with no part along it.
                normal[axis] = 0.0;
                consider(LocalHit{t, normal});
            }
        }
    }
    return best;
}

}  // namespace

std::optional<PrimitiveHit> PrimitiveRaycast::Cast(const Primitive& primitive, Engine::Vector3 origin,
                                                   Engine::Vector3 direction, double maxDistance) {
    const Rotation rotation(primitive.rotation);
    const Vec localOrigin = rotation.Unrotate(Of(origin) - Of(primitive.center));
    const Vec localDirection = rotation.Unrotate(Of(direction));
    std::optional<LocalHit> hit;
    switch (primitive.kind) {
        case Primitive::Kind::Box:
            hit = Box(localOrigin, localDirection, Of(primitive.halfExtents));
            break;
        case Primitive::Kind::Sphere:
            hit = Sphere(localOrigin, localDirection, primitive.radius);
            break;
        case Primitive::Kind::Capsule:
            hit = Capsule(localOrigin, localDirection, primitive.radius, primitive.halfSegment, primitive.axis);
            break;
        case Primitive::Kind::None:
            break;
    }
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    const Vec normal = rotation.Rotate(hit->normal);
    const double length = std::sqrt(Dot(normal, normal));
    // A sphere of radius zero can give a normal of length zero, which is returned as zero instead
    // of being divided.
    return PrimitiveHit{hit->distance, length > 0.0 ? ToVector3(normal * (1.0 / length)) : Engine::Vector3::Zero()};
}

}  // namespace Platform::Physics
