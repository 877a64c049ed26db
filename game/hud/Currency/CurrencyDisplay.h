#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Tweener.h"
#include "Platform/Ui/Label.h"

namespace Game::Hud {

// An animated counter: a new value counts up or down from the number on screen over a
// time that grows with the size of the change, while the icon pulses and the number
// tints (green-ish for a rise, orange for a fall) and both come back to rest at the end.
//   inputs: Set (main thread);
//   state:  the target, the shown value, the running tween and its pulses, tint, peak;
//   output: the label's text and colour, the icon's scale.
class CurrencyDisplay {
public:
    static constexpr int MinWaves = 1;
    static constexpr int MaxWaves = 4;
    static constexpr std::int64_t MinValueDifference = 2;
    static constexpr std::int64_t MaxValueDifference = 100;
    static constexpr float MaxIconAnimationScale = 1.2f;
    static constexpr float MaxColorChangePercent = 0.25f;

    // Content.
    Platform::Engine::ObjectHandle<Platform::Ui::Label> display;
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> icon;
    float minAnimationDuration = 0.25f;
    float maxAnimationDuration = 1.0f;
    Platform::Engine::Color currencyRiseColor{139.0f / 255.0f, 161.0f / 255.0f, 33.0f / 255.0f, 1.0f};
    Platform::Engine::Color currencyFallColor{1.0f, 131.0f / 255.0f, 41.0f / 255.0f, 1.0f};

    CurrencyDisplay() = default;
    ~CurrencyDisplay();
    CurrencyDisplay(const CurrencyDisplay&) = delete;
    CurrencyDisplay& operator=(const CurrencyDisplay&) = delete;

    void Set(std::int64_t value, bool instant);

    std::int64_t Target() const { return _target; }
    std::int64_t Shown() const { return _shown; }
    int Pulses() const { return _pulses; }
    float PeakScale() const { return _peakScale; }
    bool IsAnimating() const { return _tween != nullptr; }
    const std::shared_ptr<Platform::Tween::Tweener<std::int64_t>>& RunningTween() const { return _tween; }

private:
    void Paint(float progress);
    void KillTween();

    // The smallest value, so that the first Set always applies, 0 included.
    std::int64_t _target = std::numeric_limits<std::int64_t>::min();
    std::int64_t _shown = 0;
    std::shared_ptr<Platform::Tween::Tweener<std::int64_t>> _tween;
    bool _restingColorKnown = false;
    Platform::Engine::Color _restingColor;
    Platform::Engine::Color _tint;
    int _pulses = 3;
    float _peakScale = 1.0f;
    // Read by the tween's hooks: a display destroyed under a running tween is not touched.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Hud
