#pragma once

#include <memory>

#include "Platform/Engine/Fwd.h"
#include "game/avatar/api/WorldAvatar.h"
#include "game/profile/api/AvatarCustomizationData.h"

namespace Game::Avatar {

// Turns a record into a character's look. A record naming no base avatar gets one at
// random, and the record is written to name it and hold its look.
class IAvatarReskinService {
public:
    virtual ~IAvatarReskinService() = default;

    // Copies a base avatar template's own look into the record: its body values, colour
    // style and the attachments on its head and back.
    virtual void SetupConfigurationFromAvatarObject(
        Platform::Engine::GameObject* avatarTemplate,
        std::shared_ptr<Game::Profile::AvatarCustomizationData> customizationData) = 0;
    // Applies the record to the avatar's character.
    virtual void ReskinGameAvatar(std::shared_ptr<WorldAvatar> avatar,
                                  std::shared_ptr<Game::Profile::AvatarCustomizationData> customizationData) = 0;
    // Puts the record's attachments on a character model, destroying the old ones at
    // once when asked.
    virtual void SetupAvatarAttachments(Platform::Engine::GameObject* characterModel,
                                        std::shared_ptr<Game::Profile::AvatarCustomizationData> customizationData,
                                        bool destroyImmediate) = 0;
};

}  // namespace Game::Avatar
