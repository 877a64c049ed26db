#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/VirtualCamera.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/SubscriberComponentWithSettings.h"

namespace Game::World {

// Applies the graphics settings to the engine as they are announced: the camera
// distance to the far planes of the listed cameras, the fog to the render settings, the
// vertical sync to the quality settings. Nothing is applied at creation: until a
// setting changes, the engine keeps the values the scene was built with.
class GraphicSettingsChangeEventListener final : public Game::Startup::SubscriberComponentWithSettings {
public:
    // Set in the scene; null entries are skipped.
    std::vector<Platform::Engine::VirtualCamera*> targetVirtualCameras;
    std::vector<Platform::Engine::Camera*> targetCameras;

protected:
    // Completes at once.
    Platform::Async::Task<void> OnGameSettingChanged(
        std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args,
        Platform::Async::CancellationToken cancellationToken) override;

private:
    void ApplyCameraDistance(float distance);
};

}  // namespace Game::World
