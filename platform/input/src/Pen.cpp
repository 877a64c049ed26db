/*
 * Declares the pen's controls in its constructor.
 */
#include "Platform/Input/Pen.h"

namespace Platform::Input {

Pen::Pen() : Pointer("Pen") {
    AddVector2("position");
    AddVector2("delta", nullptr, true);
    const InputControl& tip = AddButton("tip", {"PrimaryAction"});
    AddButton("eraser");
    AddButton("firstBarrelButton");
    AddButton("secondBarrelButton");
    AddAxis("pressure");
    AddButton("inRange");
    // "press" mirrors the tip on every read; the captured reference requires the tip control to
    // stay alive and in place.
    AddDerived(nullptr, "press", "Button", InputValueType::Float, [&tip] { return tip.ReadValue(); });
}

}  // namespace Platform::Input
