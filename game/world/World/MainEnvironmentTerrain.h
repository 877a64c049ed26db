#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/tower/api/IMainEnvironmentTerrain.h"

namespace Game::World {

// The world's main terrain as the services that read it see it: the terrain on this
// component's own object.
class MainEnvironmentTerrain final : public Platform::Engine::Component, public Game::Tower::IMainEnvironmentTerrain {
public:
    Platform::Engine::Terrain* Terrain() override;
};

// The main terrain for services of the root scope, which is built before the world scene
// loads: it finds the world scene's MainEnvironmentTerrain when first asked after that,
// and again once that one is gone.
class SceneMainEnvironmentTerrain final : public Game::Tower::IMainEnvironmentTerrain {
public:
    Platform::Engine::Terrain* Terrain() override;

private:
    Platform::Engine::ObjectHandle<MainEnvironmentTerrain> _found;
};

}  // namespace Game::World
