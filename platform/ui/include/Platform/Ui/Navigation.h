#pragma once

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Fwd.h"

namespace Platform::Ui {

// How navigation (arrow keys, a stick) leaves a selectable: not at all, to the best
// placed selectable in the direction (horizontal, vertical or both), or to the ones
// named here.
struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

    Mode mode = Mode::Automatic;
    // Horizontal or Vertical only: from the last one on to the first.
    bool wrapAround = false;
    Engine::ObjectHandle<Selectable> selectOnUp;
    Engine::ObjectHandle<Selectable> selectOnDown;
    Engine::ObjectHandle<Selectable> selectOnLeft;
    Engine::ObjectHandle<Selectable> selectOnRight;
};

}  // namespace Platform::Ui
