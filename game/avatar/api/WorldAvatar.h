#pragma once

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/avatar/api/IAvatarBodyMeshModifier.h"
#include "game/profile/api/AvatarCustomizationData.h"

namespace Game::Avatar {

// One character in the world with its look. The customisation service's registry owns
// it; the record is shared with whoever holds it.
struct WorldAvatar {
    // The character's scene object; reads null once it is destroyed.
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> AvatarObject;
    bool IsLocalPlayer = false;
    // Made with the avatar; none where no reshaper is registered.
    std::shared_ptr<IAvatarBodyMeshModifier> AvatarBodyMeshModifier;
    // The record applied to the character now; none until one arrived or loaded.
    std::shared_ptr<Game::Profile::AvatarCustomizationData> AvatarCustomizationData;
};

}  // namespace Game::Avatar
