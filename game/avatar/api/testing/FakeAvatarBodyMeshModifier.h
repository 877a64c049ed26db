#pragma once

#include <memory>
#include <vector>

#include "game/avatar/api/IAvatarBodyMeshModifier.h"

namespace Game::Avatar::Testing {

// Notes each reshaping (both variants and the factors) and counts the restores of the
// model's own mesh.
class FakeAvatarBodyMeshModifier final : public IAvatarBodyMeshModifier {
public:
    struct Modification {
        ICustomizableAvatarVariant* BaseAvatar;
        ICustomizableAvatarVariant* TargetAvatar;
        AvatarMeshAdjustmentFactors Factors;
    };

    void ModifyAvatarMesh(ICustomizableAvatarVariant& baseAvatar, ICustomizableAvatarVariant& targetAvatar,
                          const AvatarMeshAdjustmentFactors& factors) override {
        Modifications.push_back({&baseAvatar, &targetAvatar, factors});
    }
    void RestoreOldMeshOnTarget() override { ++Restores; }

    std::vector<Modification> Modifications;
    int Restores = 0;
};

// Makes fake reshapers and keeps each one it made, in order.
class FakeAvatarBodyMeshModifierFactory final : public IAvatarBodyMeshModifierFactory {
public:
    std::shared_ptr<IAvatarBodyMeshModifier> Create() override {
        Made.push_back(std::make_shared<FakeAvatarBodyMeshModifier>());
        return Made.back();
    }

    std::vector<std::shared_ptr<FakeAvatarBodyMeshModifier>> Made;
};

}  // namespace Game::Avatar::Testing
