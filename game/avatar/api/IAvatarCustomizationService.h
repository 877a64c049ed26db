#pragma once

#include <memory>

#include "Platform/Engine/Fwd.h"
#include "game/avatar/api/WorldAvatar.h"
#include "game/profile/api/AvatarCustomizationData.h"

namespace Game::Avatar {

// The looks of the characters in the world and the customisation of the local one:
// a customisation edits a copy of the local record, then saves or cancels it.
class IAvatarCustomizationService {
public:
    virtual ~IAvatarCustomizationService() = default;

    // Applies the avatar's record to its character, when the character exists.
    virtual void UpdateAvatarModel(std::shared_ptr<WorldAvatar> avatar) = 0;
    virtual void StartCustomization() = 0;
    virtual void StopCustomization(bool save) = 0;
    // The local character's avatar, or none.
    virtual std::shared_ptr<WorldAvatar> GetLocalPlayer() = 0;
    // False with none for a null or destroyed character or one without an avatar.
    virtual bool TryGetCharacterAvatar(const Platform::Engine::GameObject* player,
                                       std::shared_ptr<WorldAvatar>& avatar) = 0;
    // The character's avatar, added when it has none, holding this record and local flag.
    virtual std::shared_ptr<WorldAvatar> GetOrCreateCharacterAvatar(
        Platform::Engine::GameObject* player, std::shared_ptr<Game::Profile::AvatarCustomizationData> customizationData,
        bool isLocal) = 0;
};

}  // namespace Game::Avatar
