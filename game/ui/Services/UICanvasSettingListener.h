#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Canvas.h"
#include "game/startup/api/Settings/SubscriberComponentWithSettings.h"
#include "game/startup/api/StartupEnums.h"

namespace Game::UI {

// Hides and shows whole canvases when the user-interface visibility setting changes: a
// canvas (with its raycaster) is on exactly when none of its descriptor's bits is set.
// The value at start is left to the canvases as the scene has them.
class UICanvasSettingListener : public Game::Startup::SubscriberComponentWithSettings {
public:
    struct CanvasDescriptor {
        Platform::Engine::ObjectHandle<Platform::Ui::Canvas> canvas;
        Game::Startup::UserInterfaceFlags flags = Game::Startup::UserInterfaceFlags::None;
    };

    std::vector<CanvasDescriptor> canvases;

    void Apply(Game::Startup::UserInterfaceFlags current);

protected:
    Platform::Async::Task<void> OnGameSettingChanged(
        std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args,
        Platform::Async::CancellationToken cancellationToken) override;
};

}  // namespace Game::UI
