#pragma once

#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/world/Graphics/GraphicsServiceConfig.h"

namespace Game::World {

// Caps the frame rate on phones and tablets once, at initialisation (an entry point of
// the root scope); on other platforms the engine's rate is left alone.
class GraphicsService final : public Platform::Di::IInitializable {
public:
    explicit GraphicsService(Platform::Di::IObjectResolver& resolver);

    void Initialize() override;

private:
    GraphicsServiceConfig _config;
};

}  // namespace Game::World
