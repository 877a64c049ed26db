#pragma once

#include "Platform/Engine/Vector3.h"

namespace Game::UI {

// A point of the world that a screen element follows (a health bar over a head).
// Implemented by scene components; a follower holds the component by a handle.
class IFollowable3DEntityBy2D {
public:
    virtual ~IFollowable3DEntityBy2D() = default;
    virtual Platform::Engine::Vector3 GetPosition() const = 0;
};

}  // namespace Game::UI
