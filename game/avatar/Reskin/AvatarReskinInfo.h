#pragma once

#include "Platform/Engine/Fwd.h"
#include "game/avatar/api/ICustomizableAvatarVariant.h"

namespace Game::Avatar {

// What one application of a look works on: the character's model and the base avatar the
// record names, each with its variant, and the model's animator with its head and neck.
struct AvatarReskinInfo {
    Platform::Engine::GameObject* TargetAvatar = nullptr;
    ICustomizableAvatarVariant* TargetVariantInfo = nullptr;
    Platform::Engine::GameObject* BaseAvatar = nullptr;
    ICustomizableAvatarVariant* BaseVariantInfo = nullptr;
    Platform::Engine::Animator* Animator = nullptr;
    Platform::Engine::Transform* Head = nullptr;
    Platform::Engine::Transform* Neck = nullptr;
};

}  // namespace Game::Avatar
