#pragma once

#include <memory>

#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/Tweener.h"
#include "game/ui/api/TweenAnimationSteps.h"

namespace Game::UI {

struct TweenAnimationVector3Step : TweenAnimationValueStep<Platform::Engine::Vector3> {
    // A scale tween of the transform to TargetValue with this step's duration and easing,
    // on the current tween manager; started, and dying with the transform's object.
    std::shared_ptr<Platform::Tween::Tweener<Platform::Engine::Vector3>> PlayScale(
        Platform::Engine::Transform& transform) const;
};

}  // namespace Game::UI
