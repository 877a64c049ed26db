#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "game/character/api/CharacterVariantIdentifier.h"
#include "game/character/api/ICharacterModelManager.h"
#include "game/shop/api/Fwd.h"
#include "game/world/World/SceneObjectReference.h"

namespace Game::World {

// Switches a character's visible model to the variant of an avatar. The variants are the
// CharacterVariantIdentifier components below the character's root, inactive ones
// included, collected once when the applier is made; the switch goes through the
// character controller's model manager on the root, marked as coming from the server so
// the controller does not forward it to the other players itself. Main thread only.
class CharacterAvatarApplier {
public:
    explicit CharacterAvatarApplier(Platform::Engine::Transform& characterRoot);

    // No avatar does nothing.
    void ApplyAvatar(const Game::Shop::PlayerCharacterAvatar* avatar);
    // Every collected variant whose id equals the avatar's (exactly) is switched to;
    // the others are left as they are.
    void ApplyAvatarId(const std::string& avatarId);

    // The variants collected at construction that still exist.
    int VariantCount() const;
    // The root it was made for while that exists, else null.
    Platform::Engine::Transform* CharacterRoot() const { return _characterRoot.Get(); }

private:
    Game::World::SceneObjectReference<Platform::Engine::Transform> _characterRoot;
    // Null when the root has none (logged at each apply).
    Game::Character::ICharacterModelManager* _modelManager = nullptr;
    Game::World::SceneObjectReference<Platform::Engine::Component> _modelManagerComponent;
    std::vector<Game::World::SceneObjectReference<Game::Character::CharacterVariantIdentifier>> _characterVariants;
};

}  // namespace Game::World
