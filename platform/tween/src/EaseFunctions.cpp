/*
 * Turns a progress t into an eased progress by closed equations, chosen by the Ease given. The
 * short Evaluate fills in the default parameter and a period of 0, then hands over to the long
 * one, which computes simple curves in place and passes bounce, elastic and in-out power curves to
 * the helpers above it. Nothing is stored between calls. The equations run from 0 to 1, but the
 * back and elastic ones can leave that range on the way.
 */
#include "Platform/Tween/EaseFunctions.h"

#include <cmath>

namespace Platform::Tween {

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float HalfPi = Pi * 0.5f;
constexpr float TwoPi = Pi * 2.0f;

// Four parabolas of the same steepness, where 7.5625 is 2.75 squared. The first rises to 1 at t =
// 1 / 2.75; the others dip to 0.75, 0.9375 and 0.984375 at their middles and return to 1 at their
// ends. At t = 2 / 2.75, for example, the second gives 7.5625 * (0.5 / 2.75)^2 + 0.75 = 1, so the
// pieces meet without a gap.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// The phase shift that makes the wave of the given amplitude pass through the ends.
float ElasticShift(float& amplitude, float period) {
    // An amplitude below 1 could not reach the ends and would put asin outside its domain, so it
    // is raised to 1 in the caller's variable too. A quarter period is what the formula below
    // gives for 1; an amplitude of 2 gives a twelfth.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / TwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float amplitude, float period) {
    // The ends are returned exactly, since the decaying wave is only close to 0 at t = 0.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // A period of 0 means that none was chosen; it must be replaced before the division by it.
    if (period == 0.0f) period = EaseFunctions::DefaultElasticPeriod;
    const float shift = ElasticShift(amplitude, period);
    t -= 1.0f;
    return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * TwoPi / period));
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (period == 0.0f) period = EaseFunctions::DefaultElasticPeriod;
    const float shift = ElasticShift(amplitude, period);
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * TwoPi / period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (period == 0.0f) period = EaseFunctions::DefaultElasticPeriod * 1.5f;
    const float shift = ElasticShift(amplitude, period);
    // Stretches t to -1..1 so that the growing half ends and the fading half begins at 0, where
    // both give 0.5.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * (amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * TwoPi / period));
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * TwoPi / period) * 0.5f + 1.0f;
}

// The second half is the first one turned about the middle: with a power of 2, t = 0.25 gives
// 0.125 and t = 0.75 gives 0.875.
float InOutPower(float t, float power) {
    if (t < 0.5f) return 0.5f * std::pow(2.0f * t, power);
    return 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, power);
}

}  // namespace

// One parameter serves two meanings, amplitude for the elastic eases and overshoot for the back
// ones. The other eases ignore it.
float EaseFunctions::DefaultParameter(Ease ease) {
    const bool elastic = ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
    return elastic ? DefaultAmplitude : DefaultOvershoot;
}

float EaseFunctions::Evaluate(Ease ease, float t) { return Evaluate(ease, t, DefaultParameter(ease), 0.0f); }

float EaseFunctions::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    const float s = overshootOrAmplitude;
    switch (ease) {
        // Neither names an equation, so both run straight here; Tween::EvaluateEase calls a custom
        // function before it would come to this.
        case Ease::Unset:
        case Ease::Custom:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * HalfPi);
        case Ease::OutSine:
            return std::sin(t * HalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Pi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            return InOutPower(t, 2.0f);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic:
            return InOutPower(t, 3.0f);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart:
            return InOutPower(t, 4.0f);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint:
            return InOutPower(t, 5.0f);
        case Ease::InExpo:
            // The power alone would start at 2^-10, about 0.001, instead of 0.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
        case Ease::InCirc:
            // The circle equations need t within 0..1, as beyond it the root can be of a negative
            // number.
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: {
            const float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc:
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            return 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case Ease::InElastic:
            return InElastic(t, s, period);
        case Ease::OutElastic:
            return OutElastic(t, s, period);
        case Ease::InOutElastic:
            return InOutElastic(t, s, period);
        case Ease::InBack:
            // The curve first goes below 0: with s = 2, t = 0.5 gives 0.25 * (1.5 - 2) = -0.125.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            const float k = s * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * (u * u * ((k + 1.0f) * u - k));
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
            return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // Reached only by a value that is no listed enumerator.
    return t;
}

}  // namespace Platform::Tween
