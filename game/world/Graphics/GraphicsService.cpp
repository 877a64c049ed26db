/*
 * Sets the engine's target frame rate from an optional configuration, on mobile platforms only.
 */
#include "game/world/Graphics/GraphicsService.h"

#include "Platform/Engine/Application.h"
#include "base/utils/ApplicationUtility.h"

namespace Game::World {

GraphicsService::GraphicsService(Platform::Di::IObjectResolver& resolver) {
    // Copied by value, so later changes to the registered object do not reach this service.
    if (auto config = resolver.TryResolve<GraphicsServiceConfig>()) _config = *config;
}

void GraphicsService::Initialize() {
    if (Base::Utils::ApplicationUtility::IsMobilePlatform()) {
        Platform::Engine::Application::SetTargetFrameRate(_config.MobileTargetFrameRate);
    }
}

}  // namespace Game::World
