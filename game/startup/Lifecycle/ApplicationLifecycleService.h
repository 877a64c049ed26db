#pragma once

#include <memory>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/EventConnection.h"
#include "game/startup/Lifecycle/IApplicationLifecycleService.h"
#include "game/startup/api/Lifecycle/LifecycleEventArgs.h"

namespace Game::Startup {

// Turns the engine's focus, pause and quit call-backs into synchronous bus events. It
// listens from the moment it wakes; a call-back that comes before the root scope has
// injected it publishes nothing (the quit line is still logged). A subscriber's error
// is logged and never reaches the engine.
class ApplicationLifecycleService final : public Platform::Engine::Component,
                                          public Platform::Di::IInjectable,
                                          public IApplicationLifecycleService {
public:
    static constexpr const char* QuitLogLine =
        "ApplicationLifecycleService.OnApplicationQuit: the application is quitting";

    void Construct(Platform::Di::IObjectResolver& resolver) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnApplicationFocus(bool isFocused);
    void OnApplicationPause(bool isPaused);
    void OnApplicationQuit();

    std::shared_ptr<Platform::Bus::IPublisher<ApplicationFocusChangedEventArgs>> _focusPublisher;
    std::shared_ptr<Platform::Bus::IPublisher<ApplicationPausedEventArgs>> _pausePublisher;
    std::shared_ptr<Platform::Bus::IPublisher<ApplicationQuitEventArgs>> _quitPublisher;
    Platform::Engine::EventConnection _focusConnection;
    Platform::Engine::EventConnection _pauseConnection;
    Platform::Engine::EventConnection _quitConnection;
};

}  // namespace Game::Startup
