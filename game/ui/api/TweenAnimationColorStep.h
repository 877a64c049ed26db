#pragma once

#include "Platform/Engine/Color.h"
#include "game/ui/api/TweenAnimationValueStep.h"

namespace Runtime::UI {

struct TweenAnimationColorStep : TweenAnimationValueStep<Platform::Engine::Color> {};

}  // namespace Runtime::UI
