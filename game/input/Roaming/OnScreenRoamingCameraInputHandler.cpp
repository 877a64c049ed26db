/*
 * Sorts the frame's touches into one of three behaviours, none, pan or pinch, and answers the base
 * class's pan and zoom queries from that single result. GetTouchInput caches it by frame number,
 * so both queries see the same decision and the touch tracks advance at most once a frame. A pinch
 * is looked for first and excludes panning; without one, the first touch slot that qualifies
 * supplies the pan.
 */
#include "game/input/Roaming/OnScreenRoamingCameraInputHandler.h"

#include "Platform/Engine/Time.h"
#include "Platform/Input/Devices.h"
#include "Platform/Input/InputControl.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Log/Debug.h"
#include "base/utils/ApplicationUtility.h"

namespace Game::Input {

using Platform::Engine::Vector2;

OnScreenRoamingCameraInputHandler::OnScreenRoamingCameraInputHandler(Platform::Di::IObjectResolver& resolver)
    : RoamingCameraInputHandler(resolver), _pinch(resolver.TryResolve<IOnScreenPinch>()) {
    // Ties the array's fixed size to the device's touch count, because the loop below indexes one
    // by the other.
    static_assert(std::tuple_size_v<decltype(_touches)> == Platform::Input::Touchscreen::TouchCount);
    if (!_pinch)
        Platform::Log::Debug::Log("OnScreenRoamingCameraInputHandler: no on-screen pinch; pinching does not zoom");
}

bool OnScreenRoamingCameraInputHandler::IsActive() const { return Base::Utils::ApplicationUtility::IsMobilePlatform(); }

std::pair<bool, Vector2> OnScreenRoamingCameraInputHandler::TryGetPanInput() {
    if (!CanPanInput()) return {false, Vector2{}};
    const TouchInput& input = GetTouchInput();
    if (input.Behaviour != TouchCameraInputBehaviour::Pan) return {false, Vector2{}};
    return {true, input.PanDelta};
}

std::pair<bool, float> OnScreenRoamingCameraInputHandler::TryGetZoomInput() {
    if (!CanZoomInput()) return {false, 0.0f};
    const TouchInput& input = GetTouchInput();
    if (input.Behaviour != TouchCameraInputBehaviour::Pinch) return {false, 0.0f};
    return {true, input.PinchValue};
}

const OnScreenRoamingCameraInputHandler::TouchInput& OnScreenRoamingCameraInputHandler::GetTouchInput() {
    const int frame = Platform::Engine::Time::FrameCount();
    // The stored number starts at -1, which no frame has, so the first query computes.
    if (frame != _frameInputFrame) {
        _frameInput = ComputeTouchInput();
        _frameInputFrame = frame;
    }
    return _frameInput;
}

OnScreenRoamingCameraInputHandler::TouchInput OnScreenRoamingCameraInputHandler::ComputeTouchInput() {
    TouchInput result;
    if (_pinch) {
        const auto [pinchResult, value] = _pinch->GetInput();
        if (pinchResult == PinchInputResult::PinchInput) {
            result.Behaviour = TouchCameraInputBehaviour::Pinch;
            result.PinchValue = value;
            return result;
        }
    }
    auto* system = Platform::Input::InputSystem::TryCurrent();
    // No input system or no touchscreen leaves the behaviour at None, and both queries then report
    // no input.
    auto* screen = system ? system->GetDevice<Platform::Input::Touchscreen>() : nullptr;
    if (!screen) return result;
    // Once a touch has been chosen the loop still visits the remaining slots, since each track
    // must learn whether its finger is down; leaving early would make an old finger look new
    // later.
    bool found = false;
    for (int i = 0; i < Platform::Input::Touchscreen::TouchCount; ++i) {
        const Platform::Input::InputControl& touch = screen->Touch(i);
        TouchTrack& track = _touches[static_cast<std::size_t>(i)];
        const bool down = touch["press"].IsPressed();
        const Vector2 position = touch["position"].ReadValue().AsVector2();
        const Vector2 delta = touch["delta"].ReadValue().AsVector2();
        const bool began = down && !track.Down;
        // The delta already holds the movement of this first frame, so it is taken off again: a
        // touch seen at (110, 50) with delta (10, 0) started at (100, 50).
        if (began) track.Start = position - delta;
        track.Down = down;
        // Began or moved: a finger that rests does not pan.
        if (found || !down || !(began || delta.x != 0.0f || delta.y != 0.0f)) continue;
        // Judged by where the finger went down, not where it is now. A finger that fails leaves
        // the pan open to the next slot.
        if (Manager().HasUIElementAt(track.Start)) continue;
        result.Behaviour = TouchCameraInputBehaviour::Pan;
        result.PanDelta = delta;
        found = true;
    }
    return result;
}

}  // namespace Game::Input
