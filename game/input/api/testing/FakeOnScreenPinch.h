#pragma once

#include <utility>

#include "game/input/api/IOnScreenPinch.h"

namespace Game::Input::Testing {

// A pinch result the test sets.
class FakeOnScreenPinch final : public Game::Input::IOnScreenPinch {
public:
    std::pair<PinchInputResult, float> GetInput() const override { return {result, value}; }

    PinchInputResult result = PinchInputResult::NoInput;
    float value = 0.0f;
};

}  // namespace Game::Input::Testing
