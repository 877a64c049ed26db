#pragma once

#include <string>
#include <vector>

#include "Platform/Input/InputDevice.h"

namespace Platform::Input {

// What every pointing device has: a screen position, its movement since the previous
// update ("delta", summed per update) and a press. Mice, pens and touchscreens are
// pointers, so "<Pointer>/press" binds all three.
class Pointer : public InputDevice {
public:
    InputControl& Position() const { return (*this)["position"]; }
    InputControl& Delta() const { return (*this)["delta"]; }
    InputControl& Press() const { return (*this)["press"]; }

protected:
    // `layout`: the device's own; "Pointer" is added as the one it derives from.
    explicit Pointer(std::string layout) : InputDevice({std::move(layout), "Pointer"}) {}
};

}  // namespace Platform::Input
