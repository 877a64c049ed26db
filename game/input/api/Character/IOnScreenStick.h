#pragma once

#include "Platform/Engine/Vector2.h"

namespace Game::Input {

// The on-screen movement stick as the other on-screen controls read it.
class IOnScreenStick {
public:
    virtual ~IOnScreenStick() = default;

    // The stick's horizontal and vertical value, already scaled by its multiplier.
    virtual Platform::Engine::Vector2 GetInput() const = 0;
};

}  // namespace Game::Input
