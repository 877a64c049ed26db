/*
 * Lets a test dictate the pinch reading: GetInput computes nothing and returns the two public
 * fields as they stand, NoInput and 0 until set.
 */
#pragma once

#include <utility>

#include "game/input/api/Character/IOnScreenPinch.h"

namespace Game::Input::Testing {

// A pinch measurement the test sets.
class FakeOnScreenPinch final : public Game::Input::IOnScreenPinch {
public:
    Game::Input::PinchInputResult result = Game::Input::PinchInputResult::NoInput;
    float value = 0.0f;
    std::pair<Game::Input::PinchInputResult, float> GetInput() const override { return {result, value}; }
};

}  // namespace Game::Input::Testing
