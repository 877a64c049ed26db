/*
 * Plays tweens and callbacks along one shared timeline. The building methods check a part, give it
 * a start and put it into _items, which stays sorted by start while the loop duration grows to
 * cover the latest end. Render then eases the sequence's own time and walks the items in the
 * direction of travel, moving each tween to its local time and firing the callbacks passed.
 * Building has to be finished before the first render.
 */
#include "Platform/Tween/Sequence.h"

#include <algorithm>
#include <string>

#include "Platform/Log/Debug.h"

namespace Platform::Tween {

Sequence::Sequence(ConstructionKey, TweenManager& manager) : Tween(manager, 0.0f, true) {}

Sequence::~Sequence() {
    // A part the caller still holds outlives its sequence: it must not reach back here.
    for (Item& item : _items) {
        if (!item.tween) continue;
        item.tween->Abandon();
        item.tween->_parent = nullptr;
    }
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    if (Accepts(tween, "append")) Place(LoopDuration(), std::move(tween));
    return *this;
}

// Starts with the tween placed last, whichever method placed it. After appending 2 seconds and
// joining 3, both start at 0 and the next append starts at 3. Intervals at the end and callbacks
// do not change this start.
Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    if (Accepts(tween, "join")) Place(_lastStart, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float position, std::shared_ptr<Tween> tween) {
    if (Accepts(tween, "insert")) Place(position > 0.0f ? position : 0.0, std::move(tween));
    return *this;
}

Sequence& Sequence::Prepend(std::shared_ptr<Tween> tween) {
    if (!Accepts(tween, "prepend")) return *this;
    // An endless tween has an infinite FullDuration, and Place will cut it to one loop, so one
    // loop is what the others must make room for.
    const double span = tween->_loops < 0 ? tween->_delay + tween->_duration : tween->FullDuration();
    Shift(span);
    Place(0.0, std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (CanEditTimeline("intervals") && seconds > 0.0f) SetLoopDuration(LoopDuration() + seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (CanEditTimeline("intervals") && seconds > 0.0f) Shift(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return InsertCallback(static_cast<float>(LoopDuration()), std::move(callback));
}

// A position past the end lengthens the sequence up to the callback.
Sequence& Sequence::InsertCallback(float position, Callback callback) {
    if (!CanEditTimeline("callbacks")) return *this;
    if (!callback) {
        Log::Debug::LogError("A sequence cannot hold an empty callback");
        return *this;
    }
    Item item;
    item.start = position > 0.0f ? position : 0.0;
    item.callback = std::move(callback);
    AddItem(std::move(item));
    return *this;
}

bool Sequence::Accepts(const std::shared_ptr<Tween>& tween, const char* operation) {
    const auto refuse = [operation](const std::string& why) {
        Log::Debug::LogError(std::string("A sequence cannot ") + operation + " " + why);
        return false;
    };
    if (!tween) return refuse("an empty tween handle");
    if (!CanEditTimeline("items")) return false;
    if (!tween->_active) return refuse("a killed tween");
    if (tween->_parent) return refuse("a tween that is inside a sequence already");
    // A tween that has played may have read its start value already and has a position of its own,
    // which the timeline would contradict.
    if (tween->_rendered || tween->_started) return refuse("a tween that has begun to play");
    // An outermost sequence has no parent and so passes the check above; without this walk it
    // could be put inside its own part and the chain of parents would never end.
    for (const Tween* outer = this; outer; outer = outer->_parent) {
        if (outer == tween.get()) return refuse("itself or a sequence it is part of");
    }
    return true;
}

void Sequence::Place(double start, std::shared_ptr<Tween> tween) {
    if (tween->_loops < 0) {
        Log::Debug::LogWarning("An endless tween plays its loop once inside a sequence");
        tween->_loops = 1;
    }
    tween->_parent = this;
    Item item;
    item.start = start;
    // Read after the loops were made finite, as an infinite span would make the whole sequence
    // endless. It includes the part's delay and all its loops.
    item.span = tween->FullDuration();
    item.tween = std::move(tween);
    AddItem(std::move(item));
    _lastStart = start;
}

void Sequence::AddItem(Item item) {
    const double end = item.start + item.span;
    // upper_bound puts an item behind those with the same start, so equal starts play in the order
    // added.
    auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
                               [](double start, const Item& existing) { return start < existing.start; });
    _items.insert(at, std::move(item));
    if (end > LoopDuration()) SetLoopDuration(end);
}

void Sequence::Shift(double seconds) {
    // Moving every start by the same amount keeps the list sorted.
    for (Item& item : _items) item.start += seconds;
    _lastStart += seconds;
    SetLoopDuration(LoopDuration() + seconds);
}

// With a duration of 4, InQuad turns time 2 into 4 * 0.25 = 1. The clamp keeps an overshooting
// ease on the timeline.
double Sequence::EaseTime(double time) const {
    const double duration = LoopDuration();
    if (duration <= 0.0 || (GetEase() == Ease::Linear)) return time;
    const double eased = duration * static_cast<double>(EvaluateEase(static_cast<float>(time / duration)));
    return std::clamp(eased, 0.0, duration);
}

void Sequence::Render(double from, double to, bool includeFrom, bool fireHooks) {
    const double f = EaseTime(from);
    const double t = EaseTime(to);
    // Direction is judged after easing, as an ease can turn back: OutBounce over 11 seconds goes
    // from 11 to 8.25 while plain time goes from 4 to 6.
    const bool forward = t >= f;
    // Parts are visited in timeline order going forwards and in reverse going back, so
    // each part on a shared property is left as the later (or earlier) one wants it.
    if (forward) {
        for (Item& item : _items) {
            RenderItem(item, f, t, true, includeFrom, fireHooks);
            // A hook may have killed the sequence, and its parts with it.
            if (!IsActive()) return;
        }
    } else {
        for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
            RenderItem(*item, f, t, false, includeFrom, fireHooks);
            if (!IsActive()) return;
        }
    }
}

void Sequence::RenderItem(Item& item, double from, double to, bool forward, bool includeFrom, bool fireHooks) {
    if (!item.tween) {
        const double at = item.start;
        // The start of a step is left out unless includeFrom is set, so that steps 0 to 1 and 1 to
        // 2 fire a callback at 1 once.
        const bool passed = forward ? ((includeFrom ? at >= from : at > from) && at <= to)
                                    : ((includeFrom ? at <= from : at < from) && at >= to);
        if (passed && fireHooks) Fire(item.callback);
        return;
    }
    // A part the timeline has not reached yet stays untouched, its property too.
    if (!item.rendered && (!forward || to < item.start)) return;
    const double local = std::clamp(to - item.start, 0.0, item.span);
    // A part resting at its end is not written again, which leaves a shared property to the part
    // that follows.
    if (item.rendered && *item.rendered == local) return;
    item.rendered = local;
    item.tween->MoveTo(local, fireHooks);
}

void Sequence::OnKilled() {
    // KillNow is used because Kill refuses a tween that has a parent. The parts' OnKill hooks run
    // before the sequence's own.
    for (Item& item : _items) {
        if (item.tween) item.tween->KillNow();
    }
}

void Sequence::OnAbandoned() {
    for (Item& item : _items) {
        if (item.tween) item.tween->Abandon();
    }
}

}  // namespace Platform::Tween
