#pragma once

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Character {

// The proportions of a procedural humanoid, in world units, standing on its root's origin
// and facing +z.
struct HumanoidProportions {
    float HipHeight = 0.9f;
    float UpperLegLength = 0.45f;
    float LowerLegLength = 0.42f;
    float HipWidth = 0.18f;
    float SpineLength = 0.25f;
    float ChestLength = 0.25f;
    float NeckLength = 0.1f;
    float HeadSize = 0.28f;
    float ShoulderWidth = 0.2f;
    float UpperArmLength = 0.3f;
    float LowerArmLength = 0.28f;
};

// The bone hierarchy of a procedural humanoid: one object per bone, named after it, under
// the root (Hips, then Spine, Chest, Neck and Head up the middle, the shoulders and arms
// from the chest, the legs from the hips, eyes on the head), each bound to the animator.
class HumanoidRig final {
public:
    // Builds the bones under `root` and binds them; a root that already has a "Hips"
    // child is left as it is. Returns the Hips bone.
    static Engine::Transform& Build(Engine::Transform& root, Engine::Animator& animator,
                                    const HumanoidProportions& proportions = {});
    static const char* BoneName(Engine::HumanBodyBones bone);
};

}  // namespace Platform::Character
