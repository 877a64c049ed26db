#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Material.h"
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

// Draws the mesh of the object's MeshFilter with a material, at the object's transform,
// for every camera whose culling mask has the object's layer. While active and enabled
// it is listed (AllEnabled); a renderer reads only the list, never the whole hierarchy.
class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    ~MeshRenderer() override;

    const std::shared_ptr<const Material>& GetSharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<const Material> material) { _material = std::move(material); }

    // The object's MeshFilter, null when it has none.
    MeshFilter* GetMeshFilter() const;

    // The listed renderers in no fixed order (a removal moves the last one into the gap,
    // so that tens of thousands stay cheap to list and unlist). Needs a running engine.
    static const std::vector<MeshRenderer*>& AllEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    std::shared_ptr<const Material> _material;
    int _slot = -1;
};

}  // namespace Platform::Engine
