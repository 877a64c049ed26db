#pragma once

#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"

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

}  // namespace Game::UI
