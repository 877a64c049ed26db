#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Tween/Tween.h"

namespace Platform::Tween {

// Tweens, intervals and callbacks placed on one timeline that plays as a single tween.
// A tween put in it takes its delay and loops along (an endless one plays once, logged)
// and starts from whatever its property holds when the timeline reaches it, so steps on
// one property each start where the previous one stopped. Items can be added only
// before the sequence first plays; a tween that has played, is nested already or is
// killed is refused (logged).
//
// Per update the parts between the previous and the new time are brought up to date in
// timeline order (backwards in reverse order), so a frame that jumps over a whole step
// still finishes it before the next one starts. Callbacks run when the time passes
// them in either direction. A Restart loop rewinds the parts silently.
class Sequence final : public Tween {
public:
    Sequence(ConstructionKey, TweenManager& manager);
    ~Sequence() override;

    // At the end of the timeline.
    Sequence& Append(std::shared_ptr<Tween> tween);
    // At the start of the last item added (the timeline's start when empty).
    Sequence& Join(std::shared_ptr<Tween> tween);
    // At `position` seconds (clamped to 0 or more); the timeline grows to hold it.
    Sequence& Insert(float position, std::shared_ptr<Tween> tween);
    // Before everything: what is there moves later by the tween's length.
    Sequence& Prepend(std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float position, Callback callback);

    int ItemCount() const { return static_cast<int>(_items.size()); }

protected:
    void Render(double from, double to, bool includeFrom, bool fireHooks) override;
    void OnKilled() override;
    void OnAbandoned() override;

private:
    struct Item {
        double start = 0.0;
        double span = 0.0;
        std::shared_ptr<Tween> tween;  // null for a callback
        Callback callback;
        // The item-local time last rendered; none before the timeline first reached it.
        std::optional<double> rendered;
    };

    bool Accepts(const std::shared_ptr<Tween>& tween, const char* operation);
    void Place(double start, std::shared_ptr<Tween> tween);
    void Shift(double seconds);
    void AddItem(Item item);
    double EaseTime(double time) const;
    void RenderItem(Item& item, double from, double to, bool forward, bool includeFrom, bool fireHooks);

    // Kept in start order (stable: ties keep the order they were added in).
    std::vector<Item> _items;
    double _lastStart = 0.0;
};

}  // namespace Platform::Tween
