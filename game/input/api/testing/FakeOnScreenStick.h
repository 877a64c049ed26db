#pragma once

#include "game/input/api/Character/IOnScreenStick.h"

namespace Game::Input::Testing {

// A stick held where the test puts it.
class FakeOnScreenStick final : public Game::Input::IOnScreenStick {
public:
    Platform::Engine::Vector2 input;
    Platform::Engine::Vector2 GetInput() const override { return input; }
};

}  // namespace Game::Input::Testing
