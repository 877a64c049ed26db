#include "Platform/Character/CharacterFigure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/Character/AnimatorMonitor.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Character {

using Engine::HumanBodyBones;
using Engine::PrimitiveType;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// One drawn part on a bone: a primitive at an offset from the bone, scaled to its size.
void Part(Engine::Transform& bone, const char* name, PrimitiveType shape, Vector3 offset, Vector3 scale,
          const std::shared_ptr<const Engine::Material>& material) {
    Engine::GameObject& object = bone.GetGameObject().GetScene()->CreateGameObject(name);
    Engine::Transform& transform = object.GetTransform();
    transform.SetParent(&bone, false);
    transform.SetLocalPosition(offset);
    transform.SetLocalScale(scale);
    object.AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Mesh::CreatePrimitive(shape));
    object.AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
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

    auto body = std::make_shared<Engine::Material>();
    body->name = "CharacterFigureBody";
    body->color = bodyColor;
    auto limbs = std::make_shared<Engine::Material>();
    limbs->name = "CharacterFigureLimbs";
    limbs->color = limbColor;
    const auto bone = [animator](HumanBodyBones which) -> Engine::Transform& {
        return *animator->GetBoneTransform(which);
    };
    // The primitives: a capsule 2 high and 1 wide, a sphere and a cube of size 1.
    const float torso = 0.1f + p.SpineLength + p.ChestLength;
    Part(bone(HumanBodyBones::Hips), "TorsoMesh", PrimitiveType::Capsule, {0, torso / 2.0f, 0},
         {0.36f, torso / 2.0f + 0.05f, 0.24f}, body);
    Part(bone(HumanBodyBones::Head), "HeadMesh", PrimitiveType::Sphere, {0, p.HeadSize / 2.0f, 0},
         {p.HeadSize, p.HeadSize, p.HeadSize}, limbs);
    const HumanBodyBones upperArms[] = {HumanBodyBones::LeftUpperArm, HumanBodyBones::RightUpperArm};
    const HumanBodyBones lowerArms[] = {HumanBodyBones::LeftLowerArm, HumanBodyBones::RightLowerArm};
    const HumanBodyBones upperLegs[] = {HumanBodyBones::LeftUpperLeg, HumanBodyBones::RightUpperLeg};
    const HumanBodyBones lowerLegs[] = {HumanBodyBones::LeftLowerLeg, HumanBodyBones::RightLowerLeg};
    const HumanBodyBones feet[] = {HumanBodyBones::LeftFoot, HumanBodyBones::RightFoot};
    for (int side = 0; side < 2; ++side) {
        Part(bone(upperArms[side]), "UpperArmMesh", PrimitiveType::Capsule, {0, -p.UpperArmLength / 2.0f, 0},
             {0.1f, p.UpperArmLength / 2.0f, 0.1f}, body);
        Part(bone(lowerArms[side]), "LowerArmMesh", PrimitiveType::Capsule, {0, -p.LowerArmLength / 2.0f, 0},
             {0.09f, p.LowerArmLength / 2.0f, 0.09f}, limbs);
        Part(bone(upperLegs[side]), "UpperLegMesh", PrimitiveType::Capsule, {0, -p.UpperLegLength / 2.0f, 0},
             {0.14f, p.UpperLegLength / 2.0f, 0.14f}, limbs);
        Part(bone(lowerLegs[side]), "LowerLegMesh", PrimitiveType::Capsule, {0, -p.LowerLegLength / 2.0f, 0},
             {0.12f, p.LowerLegLength / 2.0f, 0.12f}, limbs);
        // The foot's sole touches the ground the figure stands on.
        const float ankle = p.HipHeight - p.UpperLegLength - p.LowerLegLength;
        Part(bone(feet[side]), "FootMesh", PrimitiveType::Cube, {0, ankle / 2.0f - ankle, 0.05f},
             {0.11f, std::max(ankle, 0.02f), 0.24f}, body);
    }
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
