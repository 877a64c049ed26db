#pragma once

#include "Platform/Input/InputDevice.h"

namespace Platform::Input {

// stick (usage Primary2DMotion, with x, y, up, down, left and right), trigger
// (PrimaryTrigger, PrimaryAction, Submit), hat (a direction pad with the usage Hatswitch)
// and twist.
class Joystick final : public InputDevice {
public:
    Joystick();

    InputControl& Stick() const { return (*this)["stick"]; }
};

}  // namespace Platform::Input
