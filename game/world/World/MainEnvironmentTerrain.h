#pragma once

#include "Platform/Engine/Component.h"
#include "game/tower/api/IMainEnvironmentTerrain.h"

namespace Runtime::World {

// The world's main terrain as the services that read it see it: the terrain on this
// component's own object.
class MainEnvironmentTerrain final : public Platform::Engine::Component,
                                     public Runtime::Tower::IMainEnvironmentTerrain {
public:
    Platform::Engine::Terrain* Terrain() override;
};

}  // namespace Runtime::World
