#include "Platform/Character/CharacterFigure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Character/AnimatorMonitor.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SkinnedMeshRenderer.h"
#include "Platform/Engine/Texture.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Character {

using Engine::HumanBodyBones;
using Engine::PrimitiveType;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// The figure's one skinned mesh, built part by part: each part a primitive at an offset
// from its bone, scaled to its size, every vertex following that bone alone, its colour
// a texel of the figure's two-texel texture (body left, limbs right).
class FigureMeshBuilder {
public:
    FigureMeshBuilder(Engine::Transform& space, const Engine::Animator& animator) : _space(space) {
        _mesh.name = "CharacterFigureBody";
        for (int bone = 0; bone < Engine::HumanBodyBoneCount; ++bone) {
            Engine::Transform* transform = animator.GetBoneTransform(static_cast<HumanBodyBones>(bone));
            // A rig found already built may leave a bone unbound: its parts then stand still.
            if (!transform) transform = &space;
            _bones.push_back(transform);
            // Mesh space into the bone's space as the figure stands when built.
            _mesh.bindposes.push_back(
                Engine::MultiplyAffine(transform->GetWorldToLocalMatrix(), space.GetLocalToWorldMatrix()));
        }
    }

    enum class Colour { Body, Limbs };

    void Part(HumanBodyBones bone, PrimitiveType shape, Vector3 offset, Vector3 scale, Colour colour) {
        const Engine::Transform& transform = *_bones[static_cast<std::size_t>(bone)];
        // The part's space into mesh space.
        const Engine::Matrix4x4 place = Engine::MultiplyAffine(
            Engine::MultiplyAffine(_space.GetWorldToLocalMatrix(), transform.GetLocalToWorldMatrix()),
            Engine::Matrix4x4::TRS(offset, Quaternion::Identity(), scale));
        const Engine::Vector2 texel{colour == Colour::Body ? 0.25f : 0.75f, 0.5f};
        Engine::BoneWeight weight;
        weight.boneIndices = {static_cast<int>(bone), 0, 0, 0};
        const auto primitive = Engine::Mesh::CreatePrimitive(shape);
        const auto base = static_cast<std::uint32_t>(_mesh.vertices.size());
        for (std::size_t v = 0; v < primitive->vertices.size(); ++v) {
            _mesh.vertices.push_back(place.MultiplyPoint3x4(primitive->vertices[v]));
            // A normal goes through the inverse scale, so it stays square to a stretched surface.
            const Vector3 n = primitive->normals[v];
            _mesh.normals.push_back(
                place.MultiplyVector({n.x / (scale.x * scale.x), n.y / (scale.y * scale.y), n.z / (scale.z * scale.z)})
                    .Normalized());
            _mesh.uv.push_back(texel);
            _weights.push_back(weight);
        }
        for (const std::uint32_t index : primitive->triangles) _mesh.triangles.push_back(base + index);
    }

    std::shared_ptr<const Engine::Mesh> Finish() {
        if (const std::string problem = _mesh.SetBoneWeights(std::move(_weights)); !problem.empty())
            throw std::logic_error(problem);
        _mesh.RecalculateBounds();
        return std::make_shared<Engine::Mesh>(std::move(_mesh));
    }

    std::span<Engine::Transform* const> Bones() const { return _bones; }

private:
    Engine::Transform& _space;
    Engine::Mesh _mesh;
    std::vector<Engine::BoneWeight> _weights;
    std::vector<Engine::Transform*> _bones;
};

std::shared_ptr<const Engine::Texture> FigureColours(Engine::Color body, Engine::Color limbs) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return std::make_shared<Engine::Texture>(
        "CharacterFigureColours", 2, 1,
        std::vector<std::uint8_t>{byte(body.r), byte(body.g), byte(body.b), byte(body.a), byte(limbs.r), byte(limbs.g),
                                  byte(limbs.b), byte(limbs.a)});
}

void Turn(Engine::Animator& animator, HumanBodyBones bone, float degrees) {
    if (Engine::Transform* transform = animator.GetBoneTransform(bone))
        transform->SetLocalRotation(Quaternion::Euler(degrees, 0.0f, 0.0f));
}

}  // namespace

CharacterFigure& CharacterFigure::Build(Engine::GameObject& character, Engine::Color bodyColor, Engine::Color limbColor,
                                        const HumanoidProportions& p) {
    if (auto* existing = character.GetComponent<CharacterFigure>()) return *existing;
    Engine::Animator* animator = character.GetComponent<Engine::Animator>();
    if (!animator) animator = character.AddComponent<Engine::Animator>();
    HumanoidRig::Build(character.GetTransform(), *animator, p);
    // The head's look-at and the hands' goals are set in the base layer's pass.
    animator->SetLayerIKPass(0, true);

    // The body object carries the skinned renderer; it stands at the character's origin,
    // so its space is the character's.
    Engine::GameObject& bodyObject = character.GetScene()->CreateGameObject("Body");
    bodyObject.GetTransform().SetParent(&character.GetTransform(), false);
    FigureMeshBuilder mesh(bodyObject.GetTransform(), *animator);
    using Colour = FigureMeshBuilder::Colour;
    // The primitives: a capsule 2 high and 1 wide, a sphere and a cube of size 1.
    const float torso = 0.1f + p.SpineLength + p.ChestLength;
    mesh.Part(HumanBodyBones::Hips, PrimitiveType::Capsule, {0, torso / 2.0f, 0}, {0.36f, torso / 2.0f + 0.05f, 0.24f},
              Colour::Body);
    mesh.Part(HumanBodyBones::Head, PrimitiveType::Sphere, {0, p.HeadSize / 2.0f, 0},
              {p.HeadSize, p.HeadSize, p.HeadSize}, Colour::Limbs);
    const HumanBodyBones upperArms[] = {HumanBodyBones::LeftUpperArm, HumanBodyBones::RightUpperArm};
    const HumanBodyBones lowerArms[] = {HumanBodyBones::LeftLowerArm, HumanBodyBones::RightLowerArm};
    const HumanBodyBones upperLegs[] = {HumanBodyBones::LeftUpperLeg, HumanBodyBones::RightUpperLeg};
    const HumanBodyBones lowerLegs[] = {HumanBodyBones::LeftLowerLeg, HumanBodyBones::RightLowerLeg};
    const HumanBodyBones feet[] = {HumanBodyBones::LeftFoot, HumanBodyBones::RightFoot};
    for (int side = 0; side < 2; ++side) {
        mesh.Part(upperArms[side], PrimitiveType::Capsule, {0, -p.UpperArmLength / 2.0f, 0},
                  {0.1f, p.UpperArmLength / 2.0f, 0.1f}, Colour::Body);
        mesh.Part(lowerArms[side], PrimitiveType::Capsule, {0, -p.LowerArmLength / 2.0f, 0},
                  {0.09f, p.LowerArmLength / 2.0f, 0.09f}, Colour::Limbs);
        mesh.Part(upperLegs[side], PrimitiveType::Capsule, {0, -p.UpperLegLength / 2.0f, 0},
                  {0.14f, p.UpperLegLength / 2.0f, 0.14f}, Colour::Limbs);
        mesh.Part(lowerLegs[side], PrimitiveType::Capsule, {0, -p.LowerLegLength / 2.0f, 0},
                  {0.12f, p.LowerLegLength / 2.0f, 0.12f}, Colour::Limbs);
        // The foot's sole touches the ground the figure stands on.
        const float ankle = p.HipHeight - p.UpperLegLength - p.LowerLegLength;
        mesh.Part(feet[side], PrimitiveType::Cube, {0, ankle / 2.0f - ankle, 0.05f},
                  {0.11f, std::max(ankle, 0.02f), 0.24f}, Colour::Body);
    }
    auto* skin = bodyObject.AddComponent<Engine::SkinnedMeshRenderer>();
    skin->SetBones(mesh.Bones());
    skin->SetSharedMesh(mesh.Finish());
    auto material = std::make_shared<Engine::Material>();
    material->name = "CharacterFigure";
    material->mainTexture = FigureColours(bodyColor, limbColor);
    skin->SetSharedMaterial(std::move(material));
    if (!character.GetComponent<AnimatorMonitor>()) character.AddComponent<AnimatorMonitor>();
    auto* figure = character.AddComponent<CharacterFigure>();
    figure->_animator = animator;
    return *figure;
}

// Inputs: the animator's Moving and Speed, and its snaps; state: the stride's phase and
// swing; output: the limbs' rotations.
void CharacterFigure::Update() {
    Engine::Animator* animator = _animator.Get();
    if (!animator) return;
    const float deltaTime = Engine::Time::DeltaTime();
    if (animator->Snaps() != _snaps) {
        _snaps = animator->Snaps();
        _phase = 0.0f;
        _swing = 0.0f;
    }
    const bool moving = animator->GetBool(AnimatorMonitor::MovingParameter);
    const float speed = std::max(animator->GetFloat(AnimatorMonitor::SpeedParameter), 0.0f);
    if (moving && speed > 0.0f && strideLength > 0.0f) {
        _phase = std::fmod(_phase + TwoPi * speed / strideLength * deltaTime, TwoPi);
        const float pace = fullSwingSpeed > 0.0f ? std::min(speed / fullSwingSpeed, 1.0f) : 1.0f;
        _swing = std::sin(_phase) * swingDegrees * pace;
    } else {
        _swing -= _swing * std::min(settleRate * deltaTime, 1.0f);
    }
    Pose();
}

void CharacterFigure::Pose() {
    Engine::Animator& animator = *_animator.Get();
    // A positive turn about x swings a limb hanging down backwards, so the forward leg
    // turns by minus the swing.
    Turn(animator, HumanBodyBones::LeftUpperLeg, -_swing);
    Turn(animator, HumanBodyBones::RightUpperLeg, _swing);
    Turn(animator, HumanBodyBones::LeftUpperArm, _swing * 0.8f);
    Turn(animator, HumanBodyBones::RightUpperArm, -_swing * 0.8f);
    // The knee of the leg swinging back bends.
    Turn(animator, HumanBodyBones::LeftLowerLeg, std::max(_swing, 0.0f) * 0.6f);
    Turn(animator, HumanBodyBones::RightLowerLeg, std::max(-_swing, 0.0f) * 0.6f);
    // The head follows the look's pitch (down positive), within what a neck bends.
    Turn(animator, HumanBodyBones::Head, std::clamp(animator.GetFloat(AnimatorMonitor::PitchParameter), -60.0f, 60.0f));
}

}  // namespace Platform::Character
