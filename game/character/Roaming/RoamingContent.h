#pragma once

#include <vector>

#include "Platform/Engine/Fwd.h"

namespace Game::Character {

// The character area's share of the world scene: the local character's facade, which the
// root scope hands out as IRoamingPlayer.
class RoamingContent {
public:
    static constexpr const char* RoamingPlayerObjectName = "RoamingPlayer";

    // The objects to inject.
    static std::vector<Platform::Engine::GameObject*> Build(Platform::Engine::Scene& scene);
};

}  // namespace Game::Character
