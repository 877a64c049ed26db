/*
 * Swaps the model shown on a character by matching an avatar id against the variants found under
 * its root. The constructor gathers the model manager and the variants once, through references
 * that can tell when a component is gone, and ApplyAvatarId checks them at each use. Variants
 * added below the root later are not seen.
 */
#include "game/world/LocalPlayer/CharacterAvatarApplier.h"

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "game/shop/api/ShopItems.h"

namespace Game::World {

using Game::Character::CharacterVariantIdentifier;
using Game::Character::ICharacterModelManager;

CharacterAvatarApplier::CharacterAvatarApplier(Platform::Engine::Transform& characterRoot)
    : _characterRoot(&characterRoot) {
    Platform::Engine::GameObject& root = characterRoot.GetGameObject();
    _modelManager = root.GetComponent<ICharacterModelManager>();
    // The manager is a component too: its reference tells when it is gone.
    _modelManagerComponent = Game::World::SceneObjectReference<Platform::Engine::Component>(
        dynamic_cast<Platform::Engine::Component*>(_modelManager));
    for (CharacterVariantIdentifier* variant : root.GetComponentsInChildren<CharacterVariantIdentifier>(true)) {
        _characterVariants.emplace_back(variant);
    }
}

void CharacterAvatarApplier::ApplyAvatar(const Game::Shop::PlayerCharacterAvatar* avatar) {
    if (avatar) ApplyAvatarId(avatar->Id);
}

void CharacterAvatarApplier::ApplyAvatarId(const std::string& avatarId) {
    // The first test covers a root that never had a manager, the second a manager destroyed since:
    // the raw pointer then still holds its old address and must not be followed.
    if (!_modelManager || !_modelManagerComponent.IsAlive()) {
        const Platform::Engine::Transform* root = _characterRoot.Get();
        Platform::Log::Debug::LogWarning(
            fmt::format("CharacterAvatarApplier: no model manager on the character {}; avatar {} is not applied",
                        root ? root->GetName() : std::string("(destroyed)"), avatarId));
        return;
    }
    for (const auto& reference : _characterVariants) {
        CharacterVariantIdentifier* variant = reference.Get();
        // The loop goes on after a match: with variants a, b, a, the avatar a switches to the
        // first and then to the third. An id that no variant has changes nothing.
        if (!variant || variant->Id() != avatarId) continue;
        _modelManager->SwitchCharacterModel(variant->GetGameObject(), true);
    }
}

// Counted anew at each call, because destroyed variants stay in the list as dead references: three
// collected and one destroyed gives 2.
int CharacterAvatarApplier::VariantCount() const {
    int count = 0;
    for (const auto& reference : _characterVariants) {
        if (reference.IsAlive()) ++count;
    }
    return count;
}

}  // namespace Game::World
