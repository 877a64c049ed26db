#include "game/world/World/SceneMainEnvironmentTerrain.h"

#include "Platform/Engine/Engine.h"
#include "base/sceneobjects/SceneObjectUtils.h"

namespace Runtime::World {

Platform::Engine::Terrain* SceneMainEnvironmentTerrain::Terrain() {
    if (_found.Get() == nullptr) {
        _found = Runtime::SceneObjects::SceneObjectUtils::GetComponentInScenes<MainEnvironmentTerrain>(
            Platform::Engine::Engine::Current().Scenes());
    }
    MainEnvironmentTerrain* terrain = _found.Get();
    return terrain ? terrain->Terrain() : nullptr;
}

}  // namespace Runtime::World
