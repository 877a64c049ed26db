#pragma once

#include <memory>
#include <variant>

#include "Platform/Engine/Vector3.h"
#include "Platform/Physics/HeightField.h"
#include "Platform/Physics/TriangleMesh.h"

namespace Platform::Physics {

// What a collider's geometry is, in its object's local space before the object's scale:
// the form in which colliders hand their shape to the world, free of any physics library.

struct BoxShape {
    Engine::Vector3 Center;
    Engine::Vector3 Size{1.0f, 1.0f, 1.0f};
};

struct SphereShape {
    Engine::Vector3 Center;
    float Radius = 0.5f;
};

// The local axis a capsule's length runs along.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

struct CapsuleShape {
    Engine::Vector3 Center;
    float Radius = 0.5f;
    // End to end, caps included; below 2 x Radius the capsule is a sphere.
    float Height = 2.0f;
    CapsuleDirection Direction = CapsuleDirection::Y;
};

struct MeshShape {
    std::shared_ptr<const TriangleMesh> Mesh;
};

struct HeightFieldShape {
    std::shared_ptr<const HeightField> Heights;
};

// monostate: no geometry yet (a mesh collider without a mesh).
using ColliderShape = std::variant<std::monostate, BoxShape, SphereShape, CapsuleShape, MeshShape, HeightFieldShape>;

}  // namespace Platform::Physics
