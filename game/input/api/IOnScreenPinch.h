#pragma once

#include <utility>

namespace Game::Input {

// What the on-screen pinch control found in the last frame.
enum class PinchInputResult {
    NoInput = 0,
    NoTouchScreen = 1,
    NotEnoughTouches = 2,
    FingersNotBeganOrMovePhaseYet = 3,
    OneOfTheFingersIsOnUI = 4,
    PinchInput = 5,
};

// The two-finger pinch of the on-screen mobile controls: with PinchInput, the change of
// the distance between the first two touches over the last frame (pixels, times the
// control's multiplier); 0 otherwise.
class IOnScreenPinch {
public:
    virtual ~IOnScreenPinch() = default;
    virtual std::pair<PinchInputResult, float> GetInput() const = 0;
};

}  // namespace Game::Input
