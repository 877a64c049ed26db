/*
 * Keeps shared ownership of a read-only mesh; the setter only swaps the pointer, and the getter
 * returns null until a mesh is set.
 */
#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Mesh.h"

namespace Platform::Engine {

// The mesh an object's MeshRenderer draws.
class MeshFilter final : public Component {
public:
    const std::shared_ptr<const Mesh>& GetSharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

private:
    std::shared_ptr<const Mesh> _mesh;
};

}  // namespace Platform::Engine
