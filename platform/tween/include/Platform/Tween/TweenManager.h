#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Async/Fwd.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenEnums.h"
#include "Platform/Tween/TweenSettings.h"
#include "Platform/Tween/Tweener.h"

namespace Platform::Tween {

// Creates the tweens of the running game and advances them once per frame on the frame
// loop that is current when it is made: UpdateType::Normal tweens at the settings'
// NormalTiming, Late ones at LateTiming, each pass in creation order. Deltas are read
// from the loop's clock, so a stepped clock drives every tween. One manager at a time is
// current, from construction to destruction (made after the engine, by whoever owns the
// engine). Main thread only.
//
// Destroying the manager ends its tweens without their hooks (their targets may be
// gone already); the handles callers keep read IsActive() false.
class TweenManager {
public:
    // Throws std::logic_error when another manager is current or no frame loop runs.
    explicit TweenManager(TweenSettings settings = {});
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager* TryCurrent();
    // Throws std::logic_error when there is no manager.
    static TweenManager& Current();

    const TweenSettings& Settings() const { return _settings; }
    float TimeScale() const { return _timeScale; }
    // Negative scales are logged and ignored.
    void SetTimeScale(float timeScale);

    // A tween from the getter's value when it starts to `endValue` over `duration`
    // seconds, written through the setter on every update.
    template <class T>
    std::shared_ptr<Tweener<T>> To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, T endValue,
                                   float duration);
    std::shared_ptr<Sequence> CreateSequence();

    // Kills the active tweens (not those inside sequences) whose target is `target`;
    // returns how many.
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    // Active tweens the manager drives (sequences count once, with what they hold).
    int ActiveCount() const;

private:
    struct PassClock {
        double scaled = 0.0;
        double unscaled = 0.0;
    };

    void Add(std::shared_ptr<Tween> tween);
    // The frame now, or 0 once the manager's loop is no longer current (the engine that
    // owned it is gone, and its clock with it).
    long long CurrentFrame() const;
    void Tick(UpdateType type);
    void Update(UpdateType type, double deltaTime, double unscaledDeltaTime, long long frame);
    void Compact();

    TweenSettings _settings;
    float _timeScale;
    Async::PlayerLoop& _loop;
    std::vector<std::shared_ptr<Tween>> _tweens;
    std::array<PassClock, 2> _lastTimes{};
    int _updating = 0;
    bool _hasGaps = false;
    // Read by the frame-loop actions, which outlive the manager by up to one frame.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    friend class Tween;
};

template <class T>
std::shared_ptr<Tweener<T>> TweenManager::To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter,
                                             T endValue, float duration) {
    auto tween = std::make_shared<Tweener<T>>(Tween::ConstructionKey{}, *this, std::move(getter), std::move(setter),
                                              endValue, duration);
    Add(tween);
    return tween;
}

}  // namespace Platform::Tween
