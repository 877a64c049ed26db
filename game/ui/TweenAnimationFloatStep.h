/*
 * Gives the float form of the value step a name of its own.
 */
#pragma once

#include "game/ui/api/TweenAnimationSteps.h"

namespace Game::UI {

struct TweenAnimationFloatStep : TweenAnimationValueStep<float> {};

}  // namespace Game::UI
