#pragma once

#include <string_view>

#include "Platform/Input/VirtualJoystick.h"
#include "game/input/api/Character/IOnScreenStick.h"

namespace Game::Input {

// The on-screen movement stick: its axes are the stick's own values times inputMultiplier.
class ExtendedVirtualJoystick final : public Platform::Input::VirtualJoystick, public IOnScreenStick {
public:
    float inputMultiplier = 2.0f;

    float GetAxis(std::string_view name) const override { return VirtualJoystick::GetAxis(name) * inputMultiplier; }
    Platform::Engine::Vector2 GetInput() const override {
        return {GetAxis(horizontalInputName), GetAxis(verticalInputName)};
    }
};

}  // namespace Game::Input
