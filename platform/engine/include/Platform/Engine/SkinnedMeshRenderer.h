#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/ObjectHandle.h"

namespace Platform::Engine {

// Draws a skinned mesh bent by its bones: each vertex goes through the skin matrix of each
// of its bones (the bone's world transform after the mesh's bind pose for it), mixed by
// its weights, so a vertex weighted half and half between two bones lies halfway between
// where each would take it. The result is in the renderer's own space and drawn at its
// transform. The mesh is shared (several renderers may draw one, and the model never
// changes it); the materials too, unless a renderer takes its own copy (GetMaterial).
// While active and enabled it is listed (AllEnabled) for whatever draws the world; the
// maths run headless (BakeMesh), so the server and the tests need no display.
class SkinnedMeshRenderer final : public Component {
public:
    ~SkinnedMeshRenderer() override;

    const std::shared_ptr<const Mesh>& GetSharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

    // The bone playing each bind pose of the mesh, in the mesh's order. A bone destroyed
    // since reads as null.
    std::vector<Transform*> GetBones() const;
    void SetBones(std::span<Transform* const> bones);
    int GetBoneCount() const { return static_cast<int>(_bones.size()); }
    // The index of the first bone whose object has that name, -1 when none has.
    int GetBoneIndex(std::string_view name) const;

    // Null when it has none; the first material draws the mesh.
    std::shared_ptr<const Material> GetSharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<const Material> material);
    const std::vector<std::shared_ptr<const Material>>& GetSharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<const Material>> materials);
    // The renderer's own copy of its first material, made from the shared one (a white
    // one when it has none) on the first call and kept: changing it changes this renderer
    // alone.
    std::shared_ptr<Material> GetMaterial();

    // The skin matrix of every bone, taking mesh space to the space `into` leads to from
    // world space (the renderer's world-to-local matrix for its own space, the identity
    // for world space). Empty when the mesh can be skinned; else why not (no mesh, a mesh
    // that cannot be drawn, fewer bones than bind poses, a bone gone).
    std::string GetSkinMatrices(const Matrix4x4& into, std::vector<Matrix4x4>& matrices) const;
    // The mesh as its bones bend it now, in the renderer's space: positions and normals
    // skinned, the rest copied, bounds recalculated. A mesh without bone weights is copied
    // as it is. Empty when baked; else why not (`baked` is then left as it was).
    std::string BakeMesh(Mesh& baked) const;

    // The listed renderers, in the order they were enabled. Needs a running engine.
    static const std::vector<SkinnedMeshRenderer*>& AllEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    std::shared_ptr<const Mesh> _mesh;
    std::vector<ObjectHandle<Transform>> _bones;
    std::vector<std::shared_ptr<const Material>> _materials;
    std::shared_ptr<Material> _ownMaterial;
};

// The skinning itself, on plain data: what BakeMesh and a renderer skinning on the CPU
// share.
class MeshSkinning final {
public:
    // Each vertex's position and normal through the skin matrices its weights name, mixed
    // by the weights (normals made unit length again). The mesh is expected valid and the
    // matrices one per bind pose.
    static void Skin(const Mesh& mesh, std::span<const Matrix4x4> skinMatrices, std::vector<Vector3>& positions,
                     std::vector<Vector3>& normals);
};

}  // namespace Platform::Engine
