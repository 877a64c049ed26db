#pragma once

#include "game/ui/api/TweenAnimationValueStep.h"

namespace Runtime::UI {

struct TweenAnimationFloatStep : TweenAnimationValueStep<float> {};

}  // namespace Runtime::UI
