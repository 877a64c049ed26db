#pragma once

#include "Platform/Input/Pointer.h"

namespace Platform::Input {

// position, delta and scroll (both summed per update, with x and y), leftButton
// (usage PrimaryAction), rightButton (SecondaryAction), middleButton, forwardButton,
// backButton; press is the left button.
class Mouse final : public Pointer {
public:
    Mouse();

    InputControl& Scroll() const { return (*this)["scroll"]; }
    InputControl& LeftButton() const { return (*this)["leftButton"]; }
    InputControl& RightButton() const { return (*this)["rightButton"]; }
    InputControl& MiddleButton() const { return (*this)["middleButton"]; }
};

}  // namespace Platform::Input
