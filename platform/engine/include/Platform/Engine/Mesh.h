#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/EngineEnums.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {

// Triangles over shared vertices, in the object's local space. Normals and texture
// coordinates are per vertex; a renderer draws the triangles as they are listed, so
// every index must name a vertex (Validate).
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> triangles;

    // Empty when the mesh can be drawn; else what is wrong with it.
    std::string Validate() const;

    // The engine's built-in shapes, centred on the origin: a unit cube; a 10 x 10 plane
    // facing up; a sphere of diameter 1; a capsule 2 high and 1 wide along y.
    static std::shared_ptr<const Mesh> CreatePrimitive(PrimitiveType type);
};

}  // namespace Platform::Engine
