#pragma once

#include "Platform/Input/Pointer.h"

namespace Platform::Input {

// position, delta, tip (usage PrimaryAction), eraser, firstBarrelButton,
// secondBarrelButton, pressure, inRange; press is the tip.
class Pen final : public Pointer {
public:
    Pen();

    InputControl& Tip() const { return (*this)["tip"]; }
};

}  // namespace Platform::Input
