#pragma once

#include <optional>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Physics {

// A box, sphere or capsule placed in the world, in world units (scale applied).
struct Primitive {
    enum class Kind { None, Box, Sphere, Capsule };
    Kind kind = Kind::None;
    Engine::Vector3 center;
    Engine::Quaternion rotation;
    Engine::Vector3 halfExtents;  // box
    float radius = 0.0f;          // sphere, capsule
    float halfSegment = 0.0f;     // capsule: from its centre to each cap's centre
    int axis = 1;                 // capsule: the local axis its segment lies on
};

struct PrimitiveHit {
    double distance = 0.0;
    Engine::Vector3 normal;
};

// Closed-form ray tests of the three convex shapes, in double precision. Bullet's own
// convex casts iterate to a tolerance: they place hits up to a few hundredths of a unit off
// along grazing rays and now and then miss a grazing hit altogether.
class PrimitiveRaycast {
public:
    // The first point of the surface along the ray within maxDistance; none for a ray
    // that starts inside the shape. The direction has unit length.
    static std::optional<PrimitiveHit> Cast(const Primitive& primitive, Engine::Vector3 origin,
                                            Engine::Vector3 direction, double maxDistance);
};

}  // namespace Platform::Physics
