#pragma once

#include "Platform/Engine/Fwd.h"

namespace Game::Tower {

// The world's main camera, as the tower subsystem finds it: looked up once in the scene
// and kept while it exists (a missing one is looked up again at the next call).
class IWorldCamera {
public:
    virtual ~IWorldCamera() = default;

    // Null when the scene has no main camera.
    virtual Platform::Engine::Camera* Camera() = 0;
};

}  // namespace Game::Tower
