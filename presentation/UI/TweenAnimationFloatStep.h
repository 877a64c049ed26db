/*
 * Gives the float case of the value step its own type.
 */
#pragma once

#include "presentation/UI/TweenAnimationValueStep.h"

namespace Runtime::UI {

struct TweenAnimationFloatStep : TweenAnimationValueStep<float> {};

}  // namespace Runtime::UI
