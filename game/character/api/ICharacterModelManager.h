#pragma once

#include "Platform/Engine/Fwd.h"

namespace Game::Character {

// The character controller's owner of a character's switchable models: a component on
// the character's root. Switching shows the given model (one of the character's variant
// objects) in place of the current one. With fromServer set the change came from the
// authority, so the controller does not forward it to the other players itself.
class ICharacterModelManager {
public:
    virtual ~ICharacterModelManager() = default;

    virtual void SwitchCharacterModel(Platform::Engine::GameObject& model, bool fromServer) = 0;
};

}  // namespace Game::Character
