/*
 * Builds a gamepad's controls: two sticks, a directional pad and buttons, some carrying further
 * names such as Submit or Cancel. The triggers are added in the same way as the face buttons.
 */
#include "Platform/Input/Gamepad.h"

namespace Platform::Input {

Gamepad::Gamepad() : InputDevice({"Gamepad"}) {
    AddStick("leftStick", {"Primary2DMotion"});
    AddStick("rightStick", {"Secondary2DMotion"});
    AddDpad("dpad");
    AddButton("buttonSouth", {"PrimaryAction", "Submit"});
    AddButton("buttonEast", {"Back", "Cancel"});
    AddButton("buttonWest", {"SecondaryAction"});
    AddButton("buttonNorth");
    AddButton("leftShoulder");
    AddButton("rightShoulder");
    AddButton("leftTrigger");
    AddButton("rightTrigger");
    AddButton("leftStickPress");
    AddButton("rightStickPress");
    AddButton("start", {"Menu"});
    AddButton("select");
}

}  // namespace Platform::Input
