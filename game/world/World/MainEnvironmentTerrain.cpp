/*
 * The component reads the Terrain from its own object at each call, while the scene-wide variant
 * keeps only a handle to that component and answers null as long as no scene holds one.
 */
#include "game/world/World/MainEnvironmentTerrain.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Terrain.h"
#include "base/sceneobjects/SceneObjectUtils.h"

namespace Game::World {

Platform::Engine::Terrain* MainEnvironmentTerrain::Terrain() {
    return GetGameObject().GetComponent<Platform::Engine::Terrain>();
}

Platform::Engine::Terrain* SceneMainEnvironmentTerrain::Terrain() {
    // A miss is not remembered: each call searches the scenes again until one is found.
    if (_found.Get() == nullptr) {
        _found = Base::SceneObjects::SceneObjectUtils::GetComponentInScenes<MainEnvironmentTerrain>(
            Platform::Engine::Engine::Current().Scenes());
    }
    MainEnvironmentTerrain* terrain = _found.Get();
    return terrain ? terrain->Terrain() : nullptr;
}

}  // namespace Game::World
