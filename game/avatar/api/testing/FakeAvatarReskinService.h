/*
 * Records what callers ask of the reskin service and builds no look: each method appends its
 * arguments to its own list, in call order. The records are shared rather than copied, so a later
 * change to one shows in the note as well, and a test can check that the same object was passed
 * on.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/avatar/api/IAvatarReskinService.h"

namespace Game::Avatar::Testing {

// Notes each call: the avatar or model and the very record object it was given.
class FakeAvatarReskinService final : public IAvatarReskinService {
public:
    struct Reskin {
        std::shared_ptr<WorldAvatar> Avatar;
        std::shared_ptr<Game::Profile::AvatarCustomizationData> Data;
    };
    struct Call {
        // A plain pointer, so it may dangle once the model is destroyed; the record beside it is
        // kept alive by the note.
        Platform::Engine::GameObject* Object;
        std::shared_ptr<Game::Profile::AvatarCustomizationData> Data;
        bool DestroyImmediate = false;
    };

    void SetupConfigurationFromAvatarObject(
        Platform::Engine::GameObject* avatarTemplate,
        std::shared_ptr<Game::Profile::AvatarCustomizationData> customizationData) override {
        // Names two of the three values, so DestroyImmediate stays false for a setup.
        Setups.push_back({avatarTemplate, std::move(customizationData)});
    }
    void ReskinGameAvatar(std::shared_ptr<WorldAvatar> avatar,
                          std::shared_ptr<Game::Profile::AvatarCustomizationData> customizationData) override {
        Reskins.push_back({std::move(avatar), std::move(customizationData)});
    }
    void SetupAvatarAttachments(Platform::Engine::GameObject* characterModel,
                                std::shared_ptr<Game::Profile::AvatarCustomizationData> customizationData,
                                bool destroyImmediate) override {
        Attachments.push_back({characterModel, std::move(customizationData), destroyImmediate});
    }

    std::vector<Reskin> Reskins;
    std::vector<Call> Setups;
    std::vector<Call> Attachments;
};

}  // namespace Game::Avatar::Testing
