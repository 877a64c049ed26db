/*
 * Declares the mouse's controls in its constructor.
 */
#include "Platform/Input/Mouse.h"

namespace Platform::Input {

Mouse::Mouse() : Pointer("Mouse") {
    AddVector2("position");
    AddVector2("delta", nullptr, true);
    AddVector2("scroll", nullptr, true);
    const InputControl& left = AddButton("leftButton", {"PrimaryAction"});
    AddButton("rightButton", {"SecondaryAction"});
    AddButton("middleButton");
    AddButton("forwardButton");
    AddButton("backButton");
    // "press" has no state of its own: it reads the left button through a captured reference, so
    // that control must outlive it and stay in place.
    AddDerived(nullptr, "press", "Button", InputValueType::Float, [&left] { return left.ReadValue(); });
}

}  // namespace Platform::Input
