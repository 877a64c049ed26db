#pragma once

#include <string_view>

#include "Platform/Input/InputDevice.h"

namespace Platform::Input {

// Keys by name: "a".."z", "0".."9", "f1".."f12", "space", "enter", "tab", "escape",
// "backspace", the arrows ("upArrow"), the modifiers ("leftShift", "rightCtrl", ...), the
// number pad ("numpad0", "numpadEnter", ...) and punctuation ("comma", "slash", ...).
// "shift", "ctrl" and "alt" are down while either of their keys is. Enter and the pad's
// enter have the usage Submit, escape has Cancel.
class Keyboard final : public InputDevice {
public:
    Keyboard();

    // Throws std::invalid_argument for a name the keyboard has no key for.
    InputControl& Key(std::string_view name) const { return (*this)[name]; }
};

}  // namespace Platform::Input
