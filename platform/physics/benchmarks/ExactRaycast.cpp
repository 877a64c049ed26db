/*
 * Computes where a ray first meets a box, sphere or capsule, in closed form and double precision.
 * Nearest normalises the direction and asks Distance about each solid in turn; Distance moves the
 * ray into the solid's own frame, where the shape is centred and aligned with the axes, and hands
 * it to that shape's function. Rotation and translation keep lengths, so a local distance is also
 * the world distance. An empty result stands for a miss, a solid behind the ray or an origin
 * inside it.
 */
#include "ExactRaycast.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Physics::Benchmarks {

namespace {

struct Vec {
    double x, y, z;
};

Vec Sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Of(Engine::Vector3 v) { return {v.x, v.y, v.z}; }
double Axis(Vec v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// The vector in the solid's own frame: rotated by the inverse rotation.
Vec ToLocal(Engine::Quaternion rotation, Vec v) {
    // Negating the vector part inverts a unit quaternion. Dividing by the norm removes float
    // rounding, and needs a rotation that is not all zeros.
    const double qx = -rotation.x, qy = -rotation.y, qz = -rotation.z, qw = rotation.w;
    const double norm = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    const double x = qx / norm, y = qy / norm, z = qz / norm, w = qw / norm;
    // v + 2w (q x v) + 2 q x (q x v)
    const Vec q{x, y, z};
    const Vec c1{q.y * v.z - q.z * v.y, q.z * v.x - q.x * v.z, q.x * v.y - q.y * v.x};
    const Vec c2{q.y * c1.z - q.z * c1.y, q.z * c1.x - q.x * c1.z, q.x * c1.y - q.y * c1.x};
    return {v.x + 2 * (w * c1.x + c2.x), v.y + 2 * (w * c1.y + c2.y), v.z + 2 * (w * c1.z + c2.z)};
}

// Entry distance of a ray from outside a sphere, or none.
std::optional<double> SphereEntry(Vec origin, Vec direction, Vec center, double radius) {
    const Vec oc = Sub(origin, center);
    // With a unit direction the quadratic is t² + 2bt + c = 0, so the leading factor drops out;
    // another length would give wrong distances. From (0, 0, -5) along +z at a unit sphere in the
    // origin: b = -5, c = 24, discriminant 1, entry at 5 - 1 = 4.
    const double b = Dot(oc, direction);
    const double c = Dot(oc, oc) - radius * radius;
    const double discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    const double t = -b - std::sqrt(discriminant);
    // The nearer root is negative when the sphere lies behind the origin or encloses it.
    if (t < 0) return std::nullopt;
    return t;
}

std::optional<double> Box(Vec origin, Vec direction, Vec half) {
    // An origin on the surface counts as inside.
    if (std::fabs(origin.x) <= half.x && std::fabs(origin.y) <= half.y && std::fabs(origin.z) <= half.z) {
        return std::nullopt;
    }
    // The ray is inside the box where its spans between the three pairs of faces overlap: from the
    // latest entry to the earliest exit.
    double enter = -std::numeric_limits<double>::infinity();
    double leave = std::numeric_limits<double>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const double o = Axis(origin, axis);
        const double d = Axis(direction, axis);
        const double h = Axis(half, axis);
        // A ray parallel to these faces has no crossing to divide for. It misses if it runs
        // outside them, and otherwise this axis sets no limit.
        if (std::fabs(d) < 1e-12) {
            if (std::fabs(o) > h) return std::nullopt;
            continue;
        }
        double t1 = (-h - o) / d;
        double t2 = (h - o) / d;
        // A negative direction meets the far face first. With o = 5, d = -1, h = 2 the values are
        // 7 and 3, swapped to enter at 3 and leave at 7.
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return std::nullopt;
    }
    // The line meets the box, but behind the origin.
    if (enter < 0) return std::nullopt;
    return enter;
}

std::optional<double> Sphere(Vec origin, Vec direction, double radius) {
    if (Dot(origin, origin) <= radius * radius) return std::nullopt;
    return SphereEntry(origin, direction, {0, 0, 0}, radius);
}

// A capsule along y: the union of a cylinder and two end spheres. The first hit of a union,
// from outside all of it, is the first hit of any part.
std::optional<double> Capsule(Vec origin, Vec direction, double radius, double height) {
    // Distance from the middle to each end sphere's centre, as height includes the round ends:
    // radius 0.5 and height 2 give 0.5. A height of at most twice the radius gives 0, which makes
    // the capsule a sphere.
    const double segment = std::max(0.0, height * 0.5 - radius);
    // The origin is inside the capsule if it is within the radius of the nearest point on the axis
    // segment.
    const double nearestY = std::clamp(origin.y, -segment, segment);
    const Vec toAxis{origin.x, origin.y - nearestY, origin.z};
    if (Dot(toAxis, toAxis) <= radius * radius) return std::nullopt;

    std::optional<double> best;
    const auto consider = [&best](std::optional<double> t) {
        if (t && (!best || *t < *best)) best = t;
    };
    consider(SphereEntry(origin, direction, {0, segment, 0}, radius));
    consider(SphereEntry(origin, direction, {0, -segment, 0}, radius));
    // Squared length of the direction across the axis. Near zero the ray runs along y and can
    // enter only through an end sphere.
    const double a = direction.x * direction.x + direction.z * direction.z;
    if (a > 1e-12) {
        const double b = origin.x * direction.x + origin.z * direction.z;
        const double c = origin.x * origin.x + origin.z * origin.z - radius * radius;
        const double discriminant = b * b - a * c;
        if (discriminant >= 0) {
            const double t = (-b - std::sqrt(discriminant)) / a;
            // The quadratic describes an endless cylinder, so a root counts only between the
            // sphere centres; beyond them the end spheres decide.
            if (t >= 0 && std::fabs(origin.y + t * direction.y) <= segment) consider(t);
        }
    }
    return best;
}

}  // namespace

std::optional<double> ExactRaycast::Distance(const Solid& solid, Engine::Vector3 origin, Engine::Vector3 direction) {
    const Vec localOrigin = ToLocal(solid.rotation, Sub(Of(origin), Of(solid.center)));
    const Vec localDirection = ToLocal(solid.rotation, Of(direction));
    switch (solid.kind) {
        case Solid::Kind::Box:
            return Box(localOrigin, localDirection, Of(solid.size));
        case Solid::Kind::Sphere:
            return Sphere(localOrigin, localDirection, solid.size.x);
        case Solid::Kind::Capsule:
            return Capsule(localOrigin, localDirection, solid.size.x, solid.size.y);
    }
    return std::nullopt;
}

std::optional<ExactHit> ExactRaycast::Nearest(const std::vector<Solid>& solids, Engine::Vector3 origin,
                                              Engine::Vector3 direction, double maxDistance) {
    std::optional<ExactHit> nearest;
    const Engine::Vector3 unit = direction.Normalized();
    for (std::size_t i = 0; i < solids.size(); ++i) {
        const auto distance = Distance(solids[i], origin, unit);
        if (!distance || *distance > maxDistance) continue;
        // A strict comparison, so at equal distances the solid with the lower index stays. A hit
        // exactly at maxDistance counts.
        if (!nearest || *distance < nearest->distance) nearest = ExactHit{static_cast<int>(i), *distance};
    }
    return nearest;
}

}  // namespace Platform::Physics::Benchmarks
