/*
 * Turns a change of value into a direction, a pulse count and a duration, then either paints the
 * end state at once or starts a tween. The tween writes _shown and Paint redraws label and icon
 * from it, so a later Set that kills the tween counts on from the number last shown.
 */
#include "game/hud/Currency/CurrencyDisplay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Platform/Tween/TweenManager.h"
#include "base/utils/StringUtils.h"

namespace Game::Hud {

CurrencyDisplay::~CurrencyDisplay() {
    *_alive = false;
    KillTween();
}

void CurrencyDisplay::KillTween() {
    if (_tween) _tween->Kill(false);
    _tween.reset();
}

void CurrencyDisplay::Set(std::int64_t value, bool instant) {
    // Without a label _target stays unchanged, so the same value can still be applied once a label
    // exists.
    if (!display.Get() || value == _target) return;
    _target = value;
    KillTween();
    const bool rise = value > _shown;
    _tint = rise ? currencyRiseColor : currencyFallColor;
    _peakScale = rise ? MaxIconAnimationScale : 1.0f / MaxIconAnimationScale;
    // In double, so that a change across the whole 64-bit range does not overflow.
    const double difference = std::abs(static_cast<double>(value) - static_cast<double>(_shown));
    // With the default durations, a change of 51 gives f = (51 - 2) / 98 = 0.5, hence 2.5 waves,
    // rounded to the even 2, and 0.625 seconds.
    const float f = static_cast<float>(std::clamp((difference - static_cast<double>(MinValueDifference)) /
                                                      static_cast<double>(MaxValueDifference - MinValueDifference),
                                                  0.0, 1.0));
    _pulses =
        static_cast<int>(std::nearbyint(static_cast<float>(MinWaves) + f * static_cast<float>(MaxWaves - MinWaves)));
    if (instant) {
        _shown = value;
        Paint(1.0f);
        return;
    }
    const float duration = minAnimationDuration + f * (maxAnimationDuration - minAnimationDuration);
    std::weak_ptr<bool> alive = _alive;
    _tween = Platform::Tween::TweenManager::Current().To<std::int64_t>(
        [this] { return _shown; }, [this](std::int64_t shown) { _shown = shown; }, value, duration);
    _tween->SetEase(rise ? Platform::Tween::Ease::InCubic : Platform::Tween::Ease::OutCubic);
    _tween->OnUpdate([this, alive] {
        if (alive.expired() || !_tween) return;
        const float full = _tween->Duration(false);
        Paint(full > 0.0f ? _tween->Elapsed(false) / full : 1.0f);
    });
    _tween->OnComplete([this, alive] {
        if (alive.expired()) return;
        Paint(1.0f);
        _tween.reset();
    });
}

void CurrencyDisplay::Paint(float progress) {
    Platform::Ui::Label* label = display.Get();
    if (!label) return;
    // Read before the first tint; read later, a half-tinted colour could be taken for the resting
    // one.
    if (!_restingColorKnown) {
        _restingColor = label->GetColor();
        _restingColorKnown = true;
    }
    label->SetText(Base::Utils::StringUtils::FormatNumberForDisplay(_shown));
    // Whole pulses make this zero at progress 0 and 1, so icon and colour end at rest; 2 pulses
    // peak at 0.25 and 0.75.
    const float s = std::abs(std::sin(static_cast<float>(_pulses) * std::numbers::pi_v<float> * progress));
    if (Platform::Engine::Transform* iconTransform = icon.Get()) {
        // On a fall the peak is 1 / 1.2, about 0.83, so the icon shrinks instead of growing.
        const float scale = 1.0f + std::min(s, 1.0f) * (_peakScale - 1.0f);
        iconTransform->SetLocalScale({scale, scale, scale});
    }
    const float amount = std::min(s * MaxColorChangePercent, 1.0f);
    label->SetColor(Platform::Engine::Color::LerpUnclamped(_restingColor, _tint, amount));
}

}  // namespace Game::Hud
