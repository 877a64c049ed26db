#pragma once

#include <memory>

#include "game/avatar/api/ICustomizableAvatarVariant.h"

namespace Game::Avatar {

// The shape values of one reshaping: the record's body size and head roundness, and the
// femininity's point on each configured range.
struct AvatarMeshAdjustmentFactors {
    AvatarMeshAdjustmentFactors(float bodySize, float headRoundness, float faceNarrowness,
                                float neckShoulderAndUpperArms, float hipsSize, float legsFactor)
        : BodySize(bodySize),
          HeadRoundness(headRoundness),
          FaceNarrowness(faceNarrowness),
          NeckShoulderAndUpperArms(neckShoulderAndUpperArms),
          HipsSize(hipsSize),
          LegsFactor(legsFactor) {}

    float BodySize;
    float HeadRoundness;
    float FaceNarrowness;
    float NeckShoulderAndUpperArms;
    float HipsSize;
    float LegsFactor;
};

// The reshaper of one character's body mesh; every avatar in the world owns its own.
class IAvatarBodyMeshModifier {
public:
    virtual ~IAvatarBodyMeshModifier() = default;

    // Reshapes the base avatar's body mesh by the factors and puts it on the target
    // model's body renderer.
    virtual void ModifyAvatarMesh(ICustomizableAvatarVariant& baseAvatar, ICustomizableAvatarVariant& targetAvatar,
                                  const AvatarMeshAdjustmentFactors& factors) = 0;
    // Puts the model's own body mesh back on its renderer, when both are known.
    virtual void RestoreOldMeshOnTarget() = 0;
};

// Makes the reshaper of a new avatar. Without one registered, avatars carry none.
class IAvatarBodyMeshModifierFactory {
public:
    virtual ~IAvatarBodyMeshModifierFactory() = default;

    virtual std::shared_ptr<IAvatarBodyMeshModifier> Create() = 0;
};

}  // namespace Game::Avatar
