/*
 * Checks that a mesh's indices and vertices can be used, and describes the first problem found.
 */
#include "Platform/Physics/TriangleMesh.h"

#include <cmath>

namespace Platform::Physics {

std::string TriangleMesh::Validate() const {
    if (Triangles.empty()) return "the mesh has no triangles";
    if (Triangles.size() % 3 != 0) {
        return "the mesh has " + std::to_string(Triangles.size()) + " triangle indices, not a multiple of 3";
    }
    for (std::size_t i = 0; i < Triangles.size(); ++i) {
        // With 4 vertices, indices 0 to 3 pass and 4 fails; with no vertices every index fails.
        if (Triangles[i] < 0 || static_cast<std::size_t>(Triangles[i]) >= Vertices.size()) {
            return "triangle index " + std::to_string(i) + " is " + std::to_string(Triangles[i]) + ", outside the " +
                   std::to_string(Vertices.size()) + " vertices";
        }
    }
    // Every vertex is checked, including those that no triangle uses.
    for (std::size_t i = 0; i < Vertices.size(); ++i) {
        const Engine::Vector3 v = Vertices[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            return "vertex " + std::to_string(i) + " is not finite";
        }
    }
    // An empty text means that every check passed.
    return {};
}

}  // namespace Platform::Physics
