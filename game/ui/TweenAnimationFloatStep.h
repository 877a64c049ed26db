#pragma once

#include "game/ui/api/TweenAnimationValueStep.h"

namespace Game::UI {

struct TweenAnimationFloatStep : TweenAnimationValueStep<float> {};

}  // namespace Game::UI
