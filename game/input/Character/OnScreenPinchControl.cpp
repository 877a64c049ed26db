/*
 * Measures a two-finger pinch from the touch screen as the change in distance between the fingers.
 * UpdateInputValues stores both the outcome and the scaled value; each outcome other than
 * PinchInput comes with 0, so an old pinch does not linger.
 */
#include "game/input/Character/OnScreenPinchControl.h"

#include <vector>

#include "Platform/Input/Devices.h"
#include "Platform/Input/InputSystem.h"

namespace Game::Input {

using Platform::Engine::Vector2;
using Platform::Input::TouchPhase;

void OnScreenPinchControl::Construct(Platform::Di::IObjectResolver& resolver) {
    // May be null; Measure then skips the test for fingers on UI.
    _inputManager = resolver.TryResolve<IInputManager>();
}

void OnScreenPinchControl::UpdateInputValues() {
    const auto [result, value] = Measure();
    _currentPinchInputResult = result;
    _currentInput = inputMultiplier * value;
}

std::pair<PinchInputResult, float> OnScreenPinchControl::Measure() const {
    const Platform::Input::InputSystem* system = Platform::Input::InputSystem::TryCurrent();
    Platform::Input::Touchscreen* screen = system ? system->GetDevice<Platform::Input::Touchscreen>() : nullptr;
    if (!screen) return {PinchInputResult::NoTouchScreen, 0.0f};
    std::vector<int> touches;
    for (int index = 0; index < Platform::Input::Touchscreen::TouchCount; ++index) {
        // A finger in any phase but None counts, and the two lowest indices are used. If either
        // has neither begun nor moved, there is no pinch, even with a third finger moving.
        if (screen->Phase(index) != TouchPhase::None) touches.push_back(index);
    }
    if (touches.size() < 2) return {PinchInputResult::NotEnoughTouches, 0.0f};
    const auto beganOrMoved = [screen](int index) {
        const TouchPhase phase = screen->Phase(index);
        return phase == TouchPhase::Began || phase == TouchPhase::Moved;
    };
    const int first = touches[0];
    const int second = touches[1];
    if (!beganOrMoved(first) || !beganOrMoved(second)) return {PinchInputResult::FingersNotBeganOrMovePhaseYet, 0.0f};
    // Tests where the fingers went down, so a pinch begun off the UI goes on when a finger slides
    // over it.
    if (_inputManager && (_inputManager->HasUIElementAt(screen->StartPosition(first)) ||
                          _inputManager->HasUIElementAt(screen->StartPosition(second)))) {
        return {PinchInputResult::OneOfTheFingersIsOnUI, 0.0f};
    }
    const auto read = [screen](int index, const char* part) {
        return screen->Touch(index)[part].ReadValue().AsVector2();
    };
    const Vector2 p0 = read(first, "position");
    const Vector2 p1 = read(second, "position");
    const Vector2 d0 = read(first, "delta");
    const Vector2 d1 = read(second, "delta");
    const float now = (p0 - p1).Magnitude();
    // Taking off each delta gives the previous positions. Fingers now at x 100 and 300 with deltas
    // -10 and 10 were at 110 and 290: 200 - 180 = 20, positive when spreading, negative when
    // closing.
    const float before = ((p0 - d0) - (p1 - d1)).Magnitude();
    return {PinchInputResult::PinchInput, now - before};
}

}  // namespace Game::Input
