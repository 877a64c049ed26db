#pragma once

#include <memory>
#include <vector>

#include "game/avatar/api/IAvatarBodyMeshModifier.h"

namespace Game::Avatar::Testing {

// Counts the restores of the model's own mesh.
class FakeAvatarBodyMeshModifier final : public IAvatarBodyMeshModifier {
public:
    void RestoreOldMeshOnTarget() override { ++Restores; }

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
