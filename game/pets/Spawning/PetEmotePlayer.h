#pragma once

#include "Platform/Engine/Component.h"

namespace Game::Pets {

// Plays the eat state when the agent fires its emote with the eat animation's index, so
// the state's hooks (eating started, eating done and the food returned) run on every peer
// that runs the animator, the headless server included.
class PetEmotePlayer final : public Platform::Engine::Component {
public:
    int eatAnimationId = 0;

protected:
    void Update() override;
};

}  // namespace Game::Pets
