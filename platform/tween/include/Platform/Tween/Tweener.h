#pragma once

#include <functional>
#include <utility>

#include "Platform/Tween/Tween.h"
#include "Platform/Tween/TweenValue.h"

namespace Platform::Tween {

// A tween of one value of type T (float, std::int64_t, Vector2, Vector3, Color, Quaternion: see
// TweenValue) on any property: the getter is read once when the tween starts, the setter
// is written on every update.
template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(ConstructionKey, TweenManager& manager, Getter getter, Setter setter, T endValue, float duration);

    // The value read when the tween started (T{} before that).
    T StartValue() const { return _start; }
    T EndValue() const { return _end; }

protected:
    void Startup() override { _start = _getter(); }
    void Render(double, double to, bool, bool) override {
        const double duration = LoopDuration();
        // A tween without a duration jumps to its end.
        const float fraction = duration > 0.0 ? static_cast<float>(to / duration) : 1.0f;
        _setter(TweenValue<T>::Lerp(_start, _end, EvaluateEase(fraction)));
    }

private:
    Getter _getter;
    Setter _setter;
    T _start{};
    T _end;
};

template <class T>
Tweener<T>::Tweener(ConstructionKey, TweenManager& manager, Getter getter, Setter setter, T endValue, float duration)
    : Tween(manager, duration, false), _getter(std::move(getter)), _setter(std::move(setter)), _end(endValue) {}

}  // namespace Platform::Tween
