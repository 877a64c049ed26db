#pragma once

#include <array>
#include <memory>

#include "game/input/Roaming/RoamingCameraInputHandler.h"
#include "game/input/api/Character/IOnScreenPinch.h"

namespace Game::Input {

// The phone's roaming camera input: a one-finger drag that did not start over UI turns the
// camera by the finger's movement, and a two-finger pinch zooms (and then does not pan).
// Active on phones only.
class OnScreenRoamingCameraInputHandler final : public RoamingCameraInputHandler {
public:
    enum class TouchCameraInputBehaviour { None = 0, Pan = 1, Pinch = 2 };

    explicit OnScreenRoamingCameraInputHandler(Platform::Di::IObjectResolver& resolver);

    const RoamingCameraInputConfig& GetInputConfig() const override { return Config().MobileRoamingCameraInputConfig; }
    std::pair<bool, Platform::Engine::Vector2> TryGetPanInput() override;
    std::pair<bool, float> TryGetZoomInput() override;
    bool IsActive() const override;

private:
    struct TouchInput {
        TouchCameraInputBehaviour Behaviour = TouchCameraInputBehaviour::None;
        Platform::Engine::Vector2 PanDelta;
        float PinchValue = 0.0f;
    };
    // Where each finger went down, to tell a drag that began over UI.
    struct TouchTrack {
        bool Down = false;
        Platform::Engine::Vector2 Start;
    };

    // Worked out once a frame; pan and zoom both ask.
    const TouchInput& GetTouchInput();
    TouchInput ComputeTouchInput();

    std::shared_ptr<IOnScreenPinch> _pinch;
    std::array<TouchTrack, 10> _touches{};
    TouchInput _frameInput;
    int _frameInputFrame = -1;
};

}  // namespace Game::Input
