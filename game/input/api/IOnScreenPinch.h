#pragma once

#include <utility>

namespace Game::Input {

// Why a frame's two-finger pinch gave a value or not.
enum class PinchInputResult {
    NoInput = 0,
    NoTouchScreen = 1,
    NotEnoughTouches = 2,
    FingersNotBeganOrMovePhaseYet = 3,
    OneOfTheFingersIsOnUI = 4,
    PinchInput = 5,
};

// The on-screen pinch of the last frame: its result and, for PinchInput, how much the
// fingers moved apart (negative when they closed).
class IOnScreenPinch {
public:
    virtual ~IOnScreenPinch() = default;
    virtual std::pair<PinchInputResult, float> GetInput() = 0;
};

}  // namespace Game::Input
