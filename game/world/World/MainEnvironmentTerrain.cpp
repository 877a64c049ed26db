#include "game/world/World/MainEnvironmentTerrain.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Terrain.h"

namespace Runtime::World {

Platform::Engine::Terrain* MainEnvironmentTerrain::Terrain() {
    return GetGameObject().GetComponent<Platform::Engine::Terrain>();
}

}  // namespace Runtime::World
