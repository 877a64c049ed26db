/*
 * Keeps the terrain component it has found and searches the engine's scenes again only when that
 * reference reads null; the result is null while no scene has one.
 */
#include "game/world/World/SceneMainEnvironmentTerrain.h"

#include "Platform/Engine/Engine.h"
#include "base/sceneobjects/SceneObjectUtils.h"

namespace Game::World {

Platform::Engine::Terrain* SceneMainEnvironmentTerrain::Terrain() {
    if (_found.Get() == nullptr) {
        _found = Base::SceneObjects::SceneObjectUtils::GetComponentInScenes<MainEnvironmentTerrain>(
            Platform::Engine::Engine::Current().Scenes());
    }
    MainEnvironmentTerrain* terrain = _found.Get();
    return terrain ? terrain->Terrain() : nullptr;
}

}  // namespace Game::World
