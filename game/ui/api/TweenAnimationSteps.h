#pragma once

#include <memory>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/Tweener.h"

namespace Game::UI {

// One step of a value animation: to TargetValue over Duration seconds, eased by Curve
// when UseCustomCurve is set, else by Ease.
template <class T>
struct TweenAnimationValueStep {
    T TargetValue{};
    float Duration = 0.0f;
    Platform::Tween::Ease Ease = Platform::Tween::Ease::Unset;
    bool UseCustomCurve = false;
    Platform::Tween::AnimationCurve Curve;

    void ApplyEasing(Platform::Tween::Tween& tween) const {
        if (UseCustomCurve) {
            tween.SetEase(Curve);
        } else {
            tween.SetEase(Ease);
        }
    }
};

struct TweenAnimationFloatStep : TweenAnimationValueStep<float> {};

struct TweenAnimationColorStep : TweenAnimationValueStep<Platform::Engine::Color> {};

struct TweenAnimationVector3Step : TweenAnimationValueStep<Platform::Engine::Vector3> {
    // A scale tween of the transform to TargetValue with this step's duration and easing,
    // on the current tween manager; started, and dying with the transform's object.
    std::shared_ptr<Platform::Tween::Tweener<Platform::Engine::Vector3>> PlayScale(
        Platform::Engine::Transform& transform) const;
};

}  // namespace Game::UI
