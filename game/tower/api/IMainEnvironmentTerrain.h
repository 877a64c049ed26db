#pragma once

#include "Platform/Engine/Fwd.h"

namespace Game::Tower {

// The world's main terrain, a scene component of the world scene. It must exist before
// the services that read it (the edge fog, the world grid) are first resolved.
class IMainEnvironmentTerrain {
public:
    virtual ~IMainEnvironmentTerrain() = default;

    // Null only when the scene was built without one.
    virtual Platform::Engine::Terrain* Terrain() = 0;
};

}  // namespace Game::Tower
