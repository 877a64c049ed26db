#pragma once

#include "Platform/Engine/EventConnection.h"
#include "game/input/Roaming/RoamingCameraInputHandler.h"

namespace Game::Input {

// The desktop's roaming camera input: the pointer's look turns the camera while a fire
// button (left or right mouse button) is held, unless that press began over UI; the
// wheel zooms while the pointer is not over UI. Active on every platform but a phone's.
class DesktopRoamingCameraInputHandler final : public RoamingCameraInputHandler {
public:
    explicit DesktopRoamingCameraInputHandler(Platform::Di::IObjectResolver& resolver);
    ~DesktopRoamingCameraInputHandler() override;

    void Dispose() override;
    const RoamingCameraInputConfig& GetInputConfig() const override { return Config().DesktopRoamingCameraInputConfig; }
    std::pair<bool, Platform::Engine::Vector2> TryGetPanInput() override;
    std::pair<bool, float> TryGetZoomInput() override;
    bool IsActive() const override;
    bool CanPanInput() const override;
    bool CanZoomInput() const override;

private:
    void OnFirePressStarted();

    Platform::Engine::EventConnection _fire1Started;
    Platform::Engine::EventConnection _fire2Started;
};

}  // namespace Game::Input
