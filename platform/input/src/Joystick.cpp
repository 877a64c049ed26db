/*
 * Declares a joystick's controls in its constructor, with the usages that let bindings address
 * them by role.
 */
#include "Platform/Input/Joystick.h"

namespace Platform::Input {

Joystick::Joystick() : InputDevice({"Joystick"}) {
    AddStick("stick", {"Primary2DMotion"});
    AddButton("trigger", {"PrimaryTrigger", "PrimaryAction", "Submit"});
    AddDpad("hat", {"Hatswitch"});
    AddAxis("twist", {"Twist"});
}

}  // namespace Platform::Input
