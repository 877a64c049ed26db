#pragma once

#include <string>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Vector3.h"

namespace Game::UI {

// Short texts that rise from a point of the 3-D world and fade (the damage numbers of a
// fight). Fire and forget: the text lives on by itself and goes back to its pool.
class IFloatingTextVFXService {
public:
    virtual ~IFloatingTextVFXService() = default;
    // `position` is a world point; `fontSize` a whole point size.
    virtual void FloatText(Platform::Engine::Vector3 position, const std::string& text, Platform::Engine::Color color,
                           int fontSize) = 0;
};

}  // namespace Game::UI
