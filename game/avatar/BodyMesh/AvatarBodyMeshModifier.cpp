#include "game/avatar/BodyMesh/AvatarBodyMeshModifier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

namespace Game::Avatar {

using Platform::Engine::HumanBodyBones;
using Platform::Engine::Mathf;
using Platform::Engine::Matrix4x4;
using Platform::Engine::Mesh;
using Platform::Engine::SkinnedMeshRenderer;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;

namespace {

std::string NameOf(ICustomizableAvatarVariant& variant) { return variant.GetRootBone().GetName(); }

bool Finite(const AvatarMeshAdjustmentFactors& f) {
    for (const float value :
         {f.BodySize, f.HeadRoundness, f.FaceNarrowness, f.NeckShoulderAndUpperArms, f.HipsSize, f.LegsFactor}) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

// The space of the base renderer and where each of its bones stands, as one generation
// reads them.
struct BaseSpace {
    Matrix4x4 toWorld;
    Matrix4x4 toMesh;
    std::vector<Vector3> bonePositions;
    std::vector<bool> boneAlive;

    // The mesh-space point v moved away from the bone's world position p by s, component
    // by component in world axes.
    Vector3 ScaleAbout(Vector3 v, Vector3 p, Vector3 s) const {
        return toMesh.MultiplyPoint3x4(p + Vector3::Scale(s, toWorld.MultiplyPoint3x4(v) - p));
    }
};

}  // namespace

bool HeadStepReports::FirstReport(SkinnedMeshRenderer& baseRenderer) {
    std::erase_if(_reported, [](const auto& handle) { return !handle; });
    const bool known = std::any_of(_reported.begin(), _reported.end(),
                                   [&baseRenderer](const auto& handle) { return handle.Refers(&baseRenderer); });
    if (known) return false;
    _reported.emplace_back(&baseRenderer);
    return true;
}

AvatarBodyMeshModifier::AvatarBodyMeshModifier(std::shared_ptr<HeadStepReports> headStepReports)
    : _headStepReports(headStepReports ? std::move(headStepReports) : std::make_shared<HeadStepReports>()) {}

AvatarBodyMeshModifier::~AvatarBodyMeshModifier() = default;

void AvatarBodyMeshModifier::RestoreOldMeshOnTarget() {
    SkinnedMeshRenderer* target = _targetMeshRenderer.Get();
    if (!target || !_targetOwnMesh) return;
    target->SetSharedMesh(_targetOwnMesh);
    // The model shows its own mesh again and owns what it shows from now on: kept, the mesh
    // would cover one the model took since at a second restore.
    _targetOwnMesh.reset();
}

void AvatarBodyMeshModifier::ModifyAvatarMesh(ICustomizableAvatarVariant& baseAvatar,
                                              ICustomizableAvatarVariant& targetAvatar,
                                              const AvatarMeshAdjustmentFactors& factors) {
    RestoreOldMeshOnTarget();
    // A target destroyed since could not take its mesh back; its mesh is nobody's now.
    _targetOwnMesh.reset();
    SkinnedMeshRenderer* base = baseAvatar.GetBodySkinnedMeshRenderer();
    SkinnedMeshRenderer* target = targetAvatar.GetBodySkinnedMeshRenderer();
    _targetMeshRenderer = target;
    if (!base || !target || !base->GetSharedMesh()) {
        Platform::Log::Debug::LogError("Could not find SkinnedMeshRenderer in baseAvatar or activeModel!");
        return;
    }
    // A factor that is no number would put every moved vertex nowhere.
    if (!Finite(factors)) {
        Platform::Log::Debug::LogError("The body shape of " + NameOf(targetAvatar) +
                                       " has a factor that is not a finite number: it keeps its own mesh");
        return;
    }
    _targetOwnMesh = target->GetSharedMesh();
    // The weights belong to one base mesh: another base renderer, or the same one given
    // another mesh since, needs them worked out again.
    if (!_baseMeshRenderer.Refers(base) || !_baseMeshRenderer || _sourceMesh != base->GetSharedMesh()) {
        ComputeWeights(baseAvatar, *base);
    }
    _generatedMesh.reset();
    _generatedMesh = GenerateMesh(*base, factors);
    target->SetSharedMesh(_generatedMesh);
}

// Inputs: the base renderer's mesh and bones, and the humanoid bones of the base's
// animator; output: each vertex's main bone and its share of each region, kept until
// another base mesh is taken.
void AvatarBodyMeshModifier::ComputeWeights(ICustomizableAvatarVariant& baseAvatar, SkinnedMeshRenderer& baseRenderer) {
    ++_weightComputations;
    _baseMeshRenderer = &baseRenderer;
    _sourceMesh = baseRenderer.GetSharedMesh();
    _sourceVertices = _sourceMesh->vertices;
    const std::size_t count = _sourceVertices.size();
    _weights.mainBones.assign(count, -1);
    _weights.body.assign(count, 0.0f);
    _weights.headRoundness.assign(count, 0.0f);
    _weights.neckShoulderUpperArm.assign(count, 0.0f);
    _weights.hips.assign(count, 0.0f);
    _weights.legs.assign(count, 0.0f);

    Platform::Engine::Animator* animator = baseAvatar.GetAnimator();
    const auto humanBone = [animator](HumanBodyBones bone) -> Transform* {
        return animator ? animator->GetBoneTransform(bone) : nullptr;
    };
    const auto among = [](const Transform* bone, const auto& group) {
        return std::find(group.begin(), group.end(), bone) != group.end();
    };
    Transform* const hipsBone = humanBone(HumanBodyBones::Hips);
    Transform* const neck = humanBone(HumanBodyBones::Neck);
    Transform* const head = humanBone(HumanBodyBones::Head);
    Transform* const leftEye = humanBone(HumanBodyBones::LeftEye);
    const std::array<Transform*, 5> neckShoulderUpperArmGroup = {
        humanBone(HumanBodyBones::LeftShoulder), humanBone(HumanBodyBones::RightShoulder),
        humanBone(HumanBodyBones::LeftUpperArm), humanBone(HumanBodyBones::RightUpperArm), neck};
    const std::array<Transform*, 4> legGroup = {
        humanBone(HumanBodyBones::LeftUpperLeg), humanBone(HumanBodyBones::RightUpperLeg),
        humanBone(HumanBodyBones::LeftLowerLeg), humanBone(HumanBodyBones::RightLowerLeg)};

    // The groups of each bone of the renderer's list; a bone gone belongs to none.
    struct BoneGroups {
        bool body = false, head = false, neckShoulderUpperArm = false, hips = false, legs = false;
    };
    const std::vector<Transform*> bones = baseRenderer.GetBones();
    std::vector<BoneGroups> groups(bones.size());
    for (std::size_t b = 0; b < bones.size(); ++b) {
        const Transform* bone = bones[b];
        if (!bone) continue;
        BoneGroups& g = groups[b];
        if (head && bone->IsChildOf(*head)) {
            g.head = true;
        } else if (!baseAvatar.IsFeetBone(*bone)) {
            g.body = true;
        }
        g.neckShoulderUpperArm = among(bone, neckShoulderUpperArmGroup);
        g.hips = hipsBone && bone == hipsBone;
        g.legs = among(bone, legGroup);
    }

    // The head's shares grow from the neck to the eyes and fall again as far above them,
    // so the head needs the neck and an eye at different heights to measure it by.
    const float neckHeight = neck ? neck->GetPosition().y : 0.0f;
    const float eyeHeight = leftEye ? leftEye->GetPosition().y : 0.0f;
    const bool headMeasurable = head && neck && leftEye && !Mathf::Approximately(neckHeight, eyeHeight);
    if (!headMeasurable && _headStepReports->FirstReport(baseRenderer)) {
        Platform::Log::Debug::LogWarning("Base avatar " + NameOf(baseAvatar) +
                                         " lacks a Head, Neck or LeftEye bone or has its neck and eye at one "
                                         "height: its head is not reshaped");
    }

    const std::vector<Platform::Engine::BoneWeight>& skin = _sourceMesh->boneWeights;
    if (skin.size() != count) {
        Platform::Log::Debug::LogWarning("Base avatar " + NameOf(baseAvatar) +
                                         " has a body mesh without bone weights: it is not reshaped");
        return;
    }
    const Matrix4x4& toWorld = baseRenderer.GetTransform().GetLocalToWorldMatrix();
    for (std::size_t v = 0; v < count; ++v) {
        const int main = skin[v].MainBoneIndex();
        if (main < 0 || static_cast<std::size_t>(main) >= groups.size() || !bones[static_cast<std::size_t>(main)])
            continue;
        _weights.mainBones[v] = main;
        const BoneGroups& g = groups[static_cast<std::size_t>(main)];
        _weights.body[v] = g.body ? 1.0f : 0.0f;
        _weights.neckShoulderUpperArm[v] = g.neckShoulderUpperArm ? 1.0f : 0.0f;
        _weights.hips[v] = g.hips ? 1.0f : 0.0f;
        _weights.legs[v] = g.legs ? 1.0f : 0.0f;
        if (g.head && headMeasurable) {
            const float y = toWorld.MultiplyPoint3x4(_sourceVertices[v]).y;
            // 0 at the neck, 1 at the eyes, 0 again twice as far above the neck.
            const float f = (neckHeight - y) / (2.0f * (neckHeight - eyeHeight));
            _weights.headRoundness[v] = f >= 0.0f ? std::sin(Mathf::Min(f, 1.0f) * Mathf::PI) : 0.0f;
        }
    }
}

// Inputs: the source vertices, the cached weights, the base renderer's space and bones as
// they stand, and the factors; output: a fresh mesh, the source's copy with the vertices
// moved, its bounds and normals recalculated.
std::shared_ptr<Mesh> AvatarBodyMeshModifier::GenerateMesh(const SkinnedMeshRenderer& baseRenderer,
                                                           const AvatarMeshAdjustmentFactors& factors) const {
    auto mesh = std::make_shared<Mesh>(*_sourceMesh);
    std::vector<Vector3>& vertices = mesh->vertices;
    vertices = _sourceVertices;

    BaseSpace space{baseRenderer.GetTransform().GetLocalToWorldMatrix(),
                    baseRenderer.GetTransform().GetWorldToLocalMatrix(),
                    {},
                    {}};
    const std::vector<Transform*> bones = baseRenderer.GetBones();
    space.bonePositions.resize(bones.size());
    space.boneAlive.resize(bones.size());
    for (std::size_t b = 0; b < bones.size(); ++b) {
        space.boneAlive[b] = bones[b] != nullptr;
        if (bones[b]) space.bonePositions[b] = bones[b]->GetPosition();
    }

    const float headRoundness = factors.HeadRoundness;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const int main = _weights.mainBones[i];
        // A bone destroyed since its weights were worked out moves nothing.
        if (main < 0 || static_cast<std::size_t>(main) >= bones.size() ||
            !space.boneAlive[static_cast<std::size_t>(main)])
            continue;
        const Vector3 p = space.bonePositions[static_cast<std::size_t>(main)];
        Vector3 v = vertices[i];
        if (const float w = _weights.body[i]; w != 0.0f) {
            const float s = factors.BodySize * w;
            v = space.ScaleAbout(v, p, {s, s, s});
        }
        if (const float h = _weights.headRoundness[i]; h != 0.0f) {
            const float k = headRoundness + h * (1.0f - headRoundness);
            const Vector3 u = space.ScaleAbout(v, p, {k, k, k});
            // Depth stays, a third of the height change remains, and the face narrows
            // about the model's centre plane.
            v = {u.x * factors.FaceNarrowness, (u.y + 2.0f * v.y) / 3.0f, v.z};
        }
        if (const float a = _weights.neckShoulderUpperArm[i]; a != 0.0f) {
            const float s = factors.NeckShoulderAndUpperArms * a;
            v = space.ScaleAbout(v, p, {s, s, s});
        }
        if (const float w = _weights.hips[i]; w != 0.0f) {
            const float s = factors.HipsSize * w;
            v = space.ScaleAbout(v, p, {s, s, 1.0f});
        }
        if (const float w = _weights.legs[i]; w != 0.0f) {
            const float s = factors.LegsFactor * w;
            v = space.ScaleAbout(v, p, {s, 1.0f, s});
        }
        vertices[i] = v;
    }
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<IAvatarBodyMeshModifier> AvatarBodyMeshModifierFactory::Create() {
    return std::make_shared<AvatarBodyMeshModifier>(_headStepReports);
}

}  // namespace Game::Avatar
