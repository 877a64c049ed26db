#include "game/world/World/MainEnvironmentTerrain.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Terrain.h"

namespace Game::World {

Platform::Engine::Terrain* MainEnvironmentTerrain::Terrain() {
    return GetGameObject().GetComponent<Platform::Engine::Terrain>();
}

}  // namespace Game::World
