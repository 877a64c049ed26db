#pragma once

#include <functional>

#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"

namespace Platform::Ui {

// A transparent "Blocker" over the whole of `canvas`, drawn just below the `panel` canvas
// (its sorting layer, its order minus one; `fallbackOrder` minus one without a panel), with
// a raycaster and a button: a click anywhere outside the panel runs `onClick`. It ignores
// the canvas groups above it, so a faded window still closes its open list.
Engine::GameObject& CreateClickBlocker(Canvas& canvas, const Canvas* panel, int fallbackOrder,
                                       std::function<void()> onClick);

}  // namespace Platform::Ui
