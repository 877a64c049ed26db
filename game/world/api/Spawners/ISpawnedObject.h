#pragma once

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Vector3.h"
#include "game/world/api/Spawners/ISpawner.h"

namespace Game::World {

// An object a spawner of kind T places: told where it now stands and who placed it, so
// that it can give itself back.
template <class T>
class ISpawnedObject {
public:
    virtual ~ISpawnedObject() = default;

    virtual Platform::Engine::GameObject& sceneObject() = 0;
    virtual void ProcessSpawnedObject(Platform::Engine::Vector3 position, ISpawner<T>& spawner) = 0;
};

}  // namespace Game::World
