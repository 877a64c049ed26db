/*
 * Turns a step's target and duration into a scale tween and applies the easing before the caller
 * receives it.
 */
#include "game/ui/api/TweenAnimationSteps.h"

#include "Platform/Tween/TransformTweens.h"

namespace Game::UI {

std::shared_ptr<Platform::Tween::Tweener<Platform::Engine::Vector3>> TweenAnimationVector3Step::PlayScale(
    Platform::Engine::Transform& transform) const {
    auto tween = Platform::Tween::TransformTweens::Scale(transform, TargetValue, Duration);
    ApplyEasing(*tween);
    return tween;
}

}  // namespace Game::UI
