/*
 * Computes a collider's axis-aligned world box as a centre and half sizes, straight from its shape
 * and transform. Boxes and capsules go through PlaceLocalBox, which transforms the corners of a
 * local box; a sphere needs only its centre and a scaled radius.
 */
#include "Platform/Physics/Bounds.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Collider.h"

namespace Platform::Physics {

namespace {

using Engine::Vector3;

// The world box of a local box (centre, half-size) under the transform: its eight
// corners placed in the world, then their extremes.
Bounds PlaceLocalBox(const Engine::Transform& transform, Vector3 center, Vector3 half) {
    const Engine::Matrix4x4& toWorld = transform.GetLocalToWorldMatrix();
    // Starting inverted at the infinities lets the first corner set both extremes.
    Vector3 low{INFINITY, INFINITY, INFINITY};
    Vector3 high{-INFINITY, -INFINITY, -INFINITY};
    // Bits 0, 1 and 2 of the index choose the side on x, y and z: corner 5 (binary 101) is +x, -y,
    // +z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local{center.x + ((corner & 1) ? half.x : -half.x), center.y + ((corner & 2) ? half.y : -half.y),
                            center.z + ((corner & 4) ? half.z : -half.z)};
        const Vector3 world = toWorld.MultiplyPoint3x4(local);
        low = {std::min(low.x, world.x), std::min(low.y, world.y), std::min(low.z, world.z)};
        high = {std::max(high.x, world.x), std::max(high.y, world.y), std::max(high.z, world.z)};
    }
    return {{(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, (low.z + high.z) * 0.5f},
            {(high.x - low.x) * 0.5f, (high.y - low.y) * 0.5f, (high.z - low.z) * 0.5f}};
}

}  // namespace

std::optional<Bounds> WorldBounds(const Collider& collider) {
    const Engine::Transform& transform = collider.GetTransform();
    const ColliderShape shape = collider.GetShape();
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        return PlaceLocalBox(transform, box->Center, {box->Size.x * 0.5f, box->Size.y * 0.5f, box->Size.z * 0.5f});
    }
    if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        const Vector3 scale = transform.GetLossyScale();
        // A sphere stays round under uneven scale: radius 0.5 with scale (1, -3, 2) gives 1.5.
        const float radius = sphere->Radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        return Bounds{transform.TransformPoint(sphere->Center), {radius, radius, radius}};
    }
    if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
        // Height includes the caps, so half of it is the reach along the axis, but never less than
        // the radius: height 0.6 with radius 0.5 gives 0.5.
        const float halfLength = std::max(capsule->Height * 0.5f, capsule->Radius);
        Vector3 half{capsule->Radius, capsule->Radius, capsule->Radius};
        if (capsule->Direction == CapsuleDirection::X) half.x = halfLength;
        if (capsule->Direction == CapsuleDirection::Y) half.y = halfLength;
        if (capsule->Direction == CapsuleDirection::Z) half.z = halfLength;
        return PlaceLocalBox(transform, capsule->Center, half);
    }
    // Meshes, height fields and colliders without geometry get no box.
    return std::nullopt;
}

}  // namespace Platform::Physics
