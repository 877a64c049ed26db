#pragma once

#include "Platform/Input/InputDevice.h"

namespace Platform::Input {

// leftStick (usage Primary2DMotion) and rightStick (Secondary2DMotion), each with x, y,
// up, down, left and right; dpad; buttonSouth (PrimaryAction, Submit), buttonEast (Back,
// Cancel), buttonWest (SecondaryAction), buttonNorth; leftShoulder, rightShoulder;
// leftTrigger and rightTrigger (analog buttons); leftStickPress, rightStickPress; start
// (Menu), select.
class Gamepad final : public InputDevice {
public:
    Gamepad();

    InputControl& LeftStick() const { return (*this)["leftStick"]; }
    InputControl& RightStick() const { return (*this)["rightStick"]; }
};

}  // namespace Platform::Input
