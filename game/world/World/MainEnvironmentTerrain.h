#pragma once

#include "Platform/Engine/Component.h"
#include "game/tower/api/IMainEnvironmentTerrain.h"

namespace Game::World {

// The world's main terrain as the services that read it see it: the terrain on this
// component's own object.
class MainEnvironmentTerrain final : public Platform::Engine::Component,
                                     public Game::Tower::IMainEnvironmentTerrain {
public:
    Platform::Engine::Terrain* Terrain() override;
};

}  // namespace Game::World
