/*
 * Names the colour variant of the value step, adding no members.
 */
#pragma once

#include "Platform/Engine/Color.h"
#include "game/ui/api/TweenAnimationSteps.h"

namespace Game::UI {

struct TweenAnimationColorStep : TweenAnimationValueStep<Platform::Engine::Color> {};

}  // namespace Game::UI
