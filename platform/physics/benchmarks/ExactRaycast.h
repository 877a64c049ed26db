#pragma once

#include <optional>
#include <vector>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Physics::Benchmarks {

// One solid of the benchmark's scene, as both sides see it.
struct Solid {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Engine::Vector3 center;
    Engine::Quaternion rotation;
    // Box: half extents. Sphere: x is the radius. Capsule: x the radius, y the height end to
    // end along the local y axis.
    Engine::Vector3 size;
};

struct ExactHit {
    int solid = -1;
    double distance = 0.0;
};

// The baseline: every solid's exact ray test in double precision, one after the other.
// A ray that starts inside a solid does not hit it, as in the physics world.
class ExactRaycast {
public:
    static std::optional<ExactHit> Nearest(const std::vector<Solid>& solids, Engine::Vector3 origin,
                                           Engine::Vector3 direction, double maxDistance);
    // The distance along the unit direction to the solid's surface, if the ray meets it.
    static std::optional<double> Distance(const Solid& solid, Engine::Vector3 origin, Engine::Vector3 direction);
};

}  // namespace Platform::Physics::Benchmarks
