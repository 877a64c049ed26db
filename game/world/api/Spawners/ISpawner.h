#pragma once

#include "Platform/Engine/Fwd.h"

namespace Game::World {

// What places pooled objects of kind T in the world and takes them back.
template <class T>
class ISpawner {
public:
    virtual ~ISpawner() = default;

    // The spawner's own place in the world.
    virtual Platform::Engine::Transform& transform() = 0;
    // Gives the object back to the spawner; destroy asks for it to go for good, where
    // the spawner allows that.
    virtual bool TryDespawn(T* obj, bool destroy) = 0;
};

}  // namespace Game::World
