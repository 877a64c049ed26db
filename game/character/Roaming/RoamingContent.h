#pragma once

#include <vector>

#include "Platform/Engine/Fwd.h"
#include "game/world/api/GameViewModeTogglables.h"

namespace Game::Character {

// The character area's share of the world scene: the local character's facade, which the
// root scope hands out as IRoamingPlayer, and the play-mode coordinator that switches what
// exists only in one play mode.
class RoamingContent {
public:
    static constexpr const char* RoamingPlayerObjectName = "RoamingPlayer";
    static constexpr const char* ViewModeCoordinatorObjectName = "GameplayViewSceneObjectsCoordinator";

    // The objects to inject.
    static std::vector<Platform::Engine::GameObject*> Build(Platform::Engine::Scene& scene);
    // The coordinator with the scene's groups; the object to inject.
    static Platform::Engine::GameObject& BuildViewModeCoordinator(
        Platform::Engine::Scene& scene, std::vector<Game::World::GameViewModeTogglables> groups);
};

}  // namespace Game::Character
