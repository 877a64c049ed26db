#pragma once

#include "Platform/Tween/Ease.h"

namespace Platform::Tween {

// The standard easing equations on a normalised time: 0 at the start, 1 at the end.
// Every curve gives 0 at 0 and 1 at 1; Back and Elastic overshoot in between.
class EaseFunctions {
public:
    // The Back eases' overshoot when none is given.
    static constexpr float DefaultOvershoot = 1.70158f;
    // Elastic: the wave's height and period when none is given (a period of 0 takes
    // DefaultElasticPeriod, or 1.5 times it for InOutElastic).
    static constexpr float DefaultAmplitude = 1.0f;
    static constexpr float DefaultElasticPeriod = 0.3f;

    // With each family's default overshoot, amplitude and period. Unset and Custom (which
    // have no equation) follow Linear here.
    static float Evaluate(Ease ease, float time);
    // `overshootOrAmplitude` is the overshoot of the Back eases and the amplitude of the
    // Elastic ones; `period` is read by the Elastic eases only.
    static float Evaluate(Ease ease, float time, float overshootOrAmplitude, float period);
    // DefaultAmplitude for the Elastic eases, DefaultOvershoot for the others.
    static float DefaultParameter(Ease ease);
};

}  // namespace Platform::Tween
