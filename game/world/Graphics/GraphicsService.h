#pragma once

#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Json/Members.h"

namespace Game::World {

// What GraphicsService applies at start (content/config/GraphicsServiceConfig.json).
// Absent from the container: these defaults.
struct GraphicsServiceConfig {
    // Phones and tablets: a steady 30 saves battery and heat, and the game needs no more.
    double MobileTargetFrameRate = 30;
};

KORVO_JSON_MEMBERS(GraphicsServiceConfig,
                   Platform::Json::Member("MobileTargetFrameRate", &GraphicsServiceConfig::MobileTargetFrameRate))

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
