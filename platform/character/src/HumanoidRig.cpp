/*
 * Builds a humanoid skeleton of empty objects under a root and registers each bone with the
 * animator. Build works from the hips outwards, because each bone is placed relative to a parent
 * that must exist already. The proportions are lengths between joints.
 */
#include "Platform/Character/HumanoidRig.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Character {

using Engine::HumanBodyBones;
using Engine::Transform;
using Engine::Vector3;

namespace {

// Indexed by the bone's enum value, so the order must follow HumanBodyBones; a swapped pair would
// give bones each other's names.
constexpr const char* BoneNames[Engine::HumanBodyBoneCount] = {
    "Hips",          "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg", "LeftFoot",      "RightFoot",
    "Spine",         "Chest",        "Neck",          "Head",         "LeftShoulder",  "RightShoulder", "LeftUpperArm",
    "RightUpperArm", "LeftLowerArm", "RightLowerArm", "LeftHand",     "RightHand",     "LeftEye",       "RightEye",
};

}  // namespace

const char* HumanoidRig::BoneName(HumanBodyBones bone) { return BoneNames[static_cast<int>(bone)]; }

Transform& HumanoidRig::Build(Transform& root, Engine::Animator& animator, const HumanoidProportions& p) {
    // Hips found under the root mean the rig was built before; they are returned as they are, so a
    // second call adds no second skeleton.
    if (Transform* existing = root.Find(BoneName(HumanBodyBones::Hips))) return *existing;
    Engine::Scene* scene = root.GetGameObject().GetScene();
    const auto bone = [&](HumanBodyBones which, Transform& parent, Vector3 local) -> Transform& {
        Engine::GameObject& object = scene->CreateGameObject(BoneName(which));
        Transform& transform = object.GetTransform();
        // Parented without keeping the world position, so the local offset set next is measured
        // from the parent joint.
        transform.SetParent(&parent, false);
        transform.SetLocalPosition(local);
        animator.SetBoneTransform(which, &transform);
        return transform;
    };
    Transform& hips = bone(HumanBodyBones::Hips, root, {0, p.HipHeight, 0});
    Transform& spine = bone(HumanBodyBones::Spine, hips, {0, 0.1f, 0});
    Transform& chest = bone(HumanBodyBones::Chest, spine, {0, p.SpineLength, 0});
    Transform& neck = bone(HumanBodyBones::Neck, chest, {0, p.ChestLength, 0});
    Transform& head = bone(HumanBodyBones::Head, neck, {0, p.NeckLength, 0});
    // Eyes scale with the head: a HeadSize of 0.2 puts them 0.11 up, 0.04 to each side and 0.09
    // forward.
    const float eyeHeight = p.HeadSize * 0.55f;
    bone(HumanBodyBones::LeftEye, head, {-p.HeadSize * 0.2f, eyeHeight, p.HeadSize * 0.45f});
    bone(HumanBodyBones::RightEye, head, {p.HeadSize * 0.2f, eyeHeight, p.HeadSize * 0.45f});

    // Left is -x for a figure facing +z.
    struct Side {
        // Mirrors the sideways offsets, so both sides share the same lengths.
        float sign;
        HumanBodyBones shoulder, upperArm, lowerArm, hand, upperLeg, lowerLeg, foot;
    };
    const Side sides[] = {
        {-1.0f, HumanBodyBones::LeftShoulder, HumanBodyBones::LeftUpperArm, HumanBodyBones::LeftLowerArm,
         HumanBodyBones::LeftHand, HumanBodyBones::LeftUpperLeg, HumanBodyBones::LeftLowerLeg,
         HumanBodyBones::LeftFoot},
        {1.0f, HumanBodyBones::RightShoulder, HumanBodyBones::RightUpperArm, HumanBodyBones::RightLowerArm,
         HumanBodyBones::RightHand, HumanBodyBones::RightUpperLeg, HumanBodyBones::RightLowerLeg,
         HumanBodyBones::RightFoot},
    };
    for (const Side& side : sides) {
        Transform& shoulder = bone(side.shoulder, chest, {side.sign * 0.05f, p.ChestLength * 0.9f, 0});
        // ShoulderWidth counts per side and adds to the 0.05 of the shoulder: 0.15 puts each upper
        // arm 0.2 from the middle.
        Transform& upperArm = bone(side.upperArm, shoulder, {side.sign * p.ShoulderWidth, 0, 0});
        Transform& lowerArm = bone(side.lowerArm, upperArm, {0, -p.UpperArmLength, 0});
        bone(side.hand, lowerArm, {0, -p.LowerArmLength, 0});
        // HipWidth spans both legs, so each takes half: 0.2 gives 0.1 to either side.
        Transform& upperLeg = bone(side.upperLeg, hips, {side.sign * p.HipWidth / 2.0f, 0, 0});
        Transform& lowerLeg = bone(side.lowerLeg, upperLeg, {0, -p.UpperLegLength, 0});
        // The foot ends at HipHeight less both leg lengths: 0.9 - 0.45 - 0.4 leaves it 0.05 above
        // the root.
        bone(side.foot, lowerLeg, {0, -p.LowerLegLength, 0});
    }
    return hips;
}

}  // namespace Platform::Character
