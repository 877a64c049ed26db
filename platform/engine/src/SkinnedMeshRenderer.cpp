/*
 * Binds a mesh to a list of bone transforms and deforms its vertices by them on the CPU when a
 * bake is asked for. A bake first builds one matrix per bind pose, then blends up to four of them
 * per vertex, and reports trouble as a text that is empty on success. Enabled renderers are listed
 * in the engine's rendering state, from which disabling or destruction takes them out. Materials
 * are shared until GetMaterial puts a private copy in the first slot.
 */
#include "Platform/Engine/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "EngineAccess.h"
#include "EngineState.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Engine {

// A scene dropped without callbacks destroys its components without OnDisable.
SkinnedMeshRenderer::~SkinnedMeshRenderer() { Unlist(); }

std::vector<Transform*> SkinnedMeshRenderer::GetBones() const {
    std::vector<Transform*> bones;
    bones.reserve(_bones.size());
    for (const auto& bone : _bones) bones.push_back(bone.Get());
    return bones;
}

void SkinnedMeshRenderer::SetBones(std::span<Transform* const> bones) { _bones.assign(bones.begin(), bones.end()); }

// Returns the first match; bones that no longer exist are skipped but still count towards the
// index, so it stays valid for the bone list.
int SkinnedMeshRenderer::GetBoneIndex(std::string_view name) const {
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        const Transform* bone = _bones[index].Get();
        if (bone && bone->GetGameObject().GetName() == name) return static_cast<int>(index);
    }
    return -1;
}

std::shared_ptr<const Material> SkinnedMeshRenderer::GetSharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front();
}

void SkinnedMeshRenderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
    } else {
        _materials.front() = std::move(material);
    }
    // Forgets the private copy, so the next GetMaterial copies whatever now stands in the first
    // slot.
    _ownMaterial.reset();
}

void SkinnedMeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<const Material>> materials) {
    _materials = std::move(materials);
    _ownMaterial.reset();
}

// The first call copies the shared material into slot 0 and later calls return that same copy, as
// long as slot 0 still holds it. Changes made through the result therefore leave the shared
// material alone. With no material set, a default one is created and becomes slot 0.
std::shared_ptr<Material> SkinnedMeshRenderer::GetMaterial() {
    if (_ownMaterial && !_materials.empty() && _materials.front() == _ownMaterial) return _ownMaterial;
    const std::shared_ptr<const Material> shared = GetSharedMaterial();
    auto own = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
    if (shared) own->name = shared->name + " (Instance)";
    if (_materials.empty()) {
        _materials.push_back(own);
    } else {
        _materials.front() = own;
    }
    _ownMaterial = own;
    return own;
}

// Fills one matrix per bind pose, each taking a vertex from the mesh's space through its bone to
// the world and then into the space given by `into`. Extra bones are ignored, while too few or a
// vanished one end the call with a message. On a vanished bone, `matrices` is already resized and
// partly overwritten, so its content counts only when the result is empty.
std::string SkinnedMeshRenderer::GetSkinMatrices(const Matrix4x4& into, std::vector<Matrix4x4>& matrices) const {
    if (!_mesh) return "skinned mesh renderer " + GetGameObject().GetName() + ": no mesh";
    if (std::string problem = _mesh->Validate(); !problem.empty()) return problem;
    const std::size_t needed = _mesh->bindposes.size();
    if (_bones.size() < needed) {
        return "skinned mesh renderer " + GetGameObject().GetName() + ": " + std::to_string(_bones.size()) +
               " bones for " + std::to_string(needed) + " bind poses";
    }
    matrices.resize(needed);
    for (std::size_t index = 0; index < needed; ++index) {
        const Transform* bone = _bones[index].Get();
        if (!bone) {
            return "skinned mesh renderer " + GetGameObject().GetName() + ": bone " + std::to_string(index) +
                   " is gone";
        }
        matrices[index] = MultiplyAffine(into, MultiplyAffine(bone->GetLocalToWorldMatrix(), _mesh->bindposes[index]));
    }
    return {};
}

// Passing the world-to-local matrix puts the vertices in this renderer's own space. The work is
// done on a copy, so `baked` keeps its old content if anything fails.
std::string SkinnedMeshRenderer::BakeMesh(Mesh& baked) const {
    std::vector<Matrix4x4> matrices;
    if (std::string problem = GetSkinMatrices(GetTransform().GetWorldToLocalMatrix(), matrices); !problem.empty())
        return problem;
    Mesh result = *_mesh;
    // A mesh without bone weights keeps its vertices as they are, because Skin reads a weight
    // entry for each vertex.
    if (!result.boneWeights.empty()) MeshSkinning::Skin(*_mesh, matrices, result.vertices, result.normals);
    result.RecalculateBounds();
    baked = std::move(result);
    return {};
}

const std::vector<SkinnedMeshRenderer*>& SkinnedMeshRenderer::AllEnabled() {
    return EngineAccess::RequireState().rendering.skinnedMeshRenderers;
}

void SkinnedMeshRenderer::OnEnable() {
    EngineState* state = EngineAccess::TryState();
    if (!state) return;
    auto& list = state->rendering.skinnedMeshRenderers;
    // Guards against a second entry, so enabling twice does not list the renderer twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void SkinnedMeshRenderer::OnDisable() { Unlist(); }

void SkinnedMeshRenderer::Unlist() {
    if (EngineState* state = EngineAccess::TryState()) std::erase(state->rendering.skinnedMeshRenderers, this);
}

// Needs a bone weight entry per vertex, and a matrix for each bone index that has a non-zero
// weight. Weights are applied as given: 0.75 on a bone that takes the point to x = 0 and 0.25 on
// one that takes it to x = 4 give x = 1.
void MeshSkinning::Skin(const Mesh& mesh, std::span<const Matrix4x4> skinMatrices, std::vector<Vector3>& positions,
                        std::vector<Vector3>& normals) {
    const std::size_t count = mesh.vertices.size();
    positions.resize(count);
    normals.resize(count);
    for (std::size_t vertex = 0; vertex < count; ++vertex) {
        const BoneWeight& weight = mesh.boneWeights[vertex];
        const Vector3 position = mesh.vertices[vertex];
        const Vector3 normal = vertex < mesh.normals.size() ? mesh.normals[vertex] : Vector3{};
        Vector3 skinned;
        Vector3 turned;
        for (std::size_t slot = 0; slot < 4; ++slot) {
            const float w = weight.weights[slot];
            // An unused slot is passed over before its bone index is read.
            if (w == 0.0f) continue;
            const Matrix4x4& matrix = skinMatrices[static_cast<std::size_t>(weight.boneIndices[slot])];
            skinned = skinned + matrix.MultiplyPoint3x4(position) * w;
            turned = turned + matrix.MultiplyVector(normal) * w;
        }
        positions[vertex] = skinned;
        const float length = turned.Magnitude();
        // Blending shortens normals, so the sum is brought back to length 1; if it cancels out to
        // zero, the unskinned normal stands in.
        normals[vertex] = length > 0.0f ? turned / length : normal;
    }
}

}  // namespace Platform::Engine
