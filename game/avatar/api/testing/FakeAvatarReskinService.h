#pragma once

#include <memory>
#include <vector>

#include "game/avatar/api/IAvatarReskinService.h"

namespace Game::Avatar::Testing {

// Notes each look applied: the avatar and the very record object it was given.
class FakeAvatarReskinService final : public IAvatarReskinService {
public:
    struct Reskin {
        std::shared_ptr<WorldAvatar> Avatar;
        std::shared_ptr<const Game::Profile::AvatarCustomizationData> Data;
    };

    void SetupConfigurationFromAvatarObject(Platform::Engine::GameObject*,
                                            std::shared_ptr<const Game::Profile::AvatarCustomizationData>) override {}
    void ReskinGameAvatar(std::shared_ptr<WorldAvatar> avatar,
                          std::shared_ptr<const Game::Profile::AvatarCustomizationData> customizationData) override {
        Reskins.push_back({std::move(avatar), std::move(customizationData)});
    }
    void SetupAvatarAttachments(Platform::Engine::GameObject*,
                                std::shared_ptr<const Game::Profile::AvatarCustomizationData>, bool) override {}

    std::vector<Reskin> Reskins;
};

}  // namespace Game::Avatar::Testing
