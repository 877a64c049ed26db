#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Fwd.h"

namespace Game::Multiplayer {

// The named states of the shared world: the controller's state manager with the component
// that replicates its switches, and the states a player character knows.
class CharacterStatesContent {
public:
    static constexpr const char* ObjectName = "CharacterStateManager";

    // The states every player character can have on.
    static std::vector<std::string> PlayerStateNames();
    // The world scene's state managers; the object for the scene's injector.
    static Platform::Engine::GameObject& Build(Platform::Engine::Scene& scene);
    // The player character's states (on the player template).
    static void AddPlayerStates(Platform::Engine::GameObject& character);
};

}  // namespace Game::Multiplayer
