/*
 * Lists the phases of an input action.
 */
#pragma once

namespace Platform::Input {

enum class InputActionPhase {
    // Zero, so a value-initialised phase is Disabled.
    Disabled,
    Waiting,
    Started,
    Performed,
    Canceled,
};

}  // namespace Platform::Input
