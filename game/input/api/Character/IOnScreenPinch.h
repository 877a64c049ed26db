#pragma once

#include <utility>

namespace Game::Input {

// What the last pinch measurement found: a pinch, or why there was none.
enum class PinchInputResult {
    NoInput = 0,
    NoTouchScreen = 1,
    NotEnoughTouches = 2,
    FingersNotBeganOrMovePhaseYet = 3,
    OneOfTheFingersIsOnUI = 4,
    PinchInput = 5,
};

// The two-finger pinch on the screen, measured once a frame, for the zoom of the views.
class IOnScreenPinch {
public:
    virtual ~IOnScreenPinch() = default;

    // The result and value of the last measurement: with PinchInput, how much the two
    // fingers moved apart in that frame (screen pixels, negative when closing, times the
    // control's multiplier); 0 otherwise.
    virtual std::pair<PinchInputResult, float> GetInput() const = 0;
};

}  // namespace Game::Input
