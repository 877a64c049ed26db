#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Vector3.h"

namespace Platform::Physics {

// Triangles in an object's local space, shared by the colliders (and the navigation
// geometry) made from them. A triangle's front is the side from which its corners run
// clockwise, the side its normal (b - a) x (c - a) points to; rays and walking see fronts.
struct TriangleMesh {
    std::vector<Engine::Vector3> Vertices;
    // Three vertex indices per triangle.
    std::vector<int> Triangles;

    int TriangleCount() const { return static_cast<int>(Triangles.size() / 3); }
    // Empty when usable; otherwise what is wrong (no triangles, a count that is not a
    // multiple of three, an index out of range, a vertex that is not finite).
    std::string Validate() const;
};

}  // namespace Platform::Physics
