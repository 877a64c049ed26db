/*
 * Keeps the clock, loops, hooks and life of a tween, while a derived class supplies Startup and
 * Render to produce the values. Advance, Goto, Complete and a parent sequence all go through
 * MoveTo, which turns elapsed time into a loop and a position, has RenderTo draw the way there and
 * then fires the hooks. Hooks may kill, restart or move the tween they belong to, so _active and
 * _timeline are checked again after them. Loops and delay are fixed once the first render has
 * happened. A part of a sequence refuses direct control and follows its parent.
 */
#include "Platform/Tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Platform/Async/PlayerLoop.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "Platform/Tween/EaseFunctions.h"
#include "Platform/Tween/TweenManager.h"

namespace Platform::Tween {

namespace {
constexpr double Infinite = std::numeric_limits<double>::infinity();
}

Tween::Tween(TweenManager& manager, float duration, bool isSequence)
    : _manager(&manager),
      _createdFrame(manager.CurrentFrame()),
      _duration(duration > 0.0f ? duration : 0.0),
      _loopType(manager._settings.DefaultLoopType),
      _ease(isSequence ? manager._settings.DefaultSequenceEase : manager._settings.DefaultEase),
      _autoKill(manager._settings.DefaultAutoKill) {
    // A default that names no equation would run straight, so OutQuad takes its place.
    if (_ease == Ease::Unset || _ease == Ease::Custom) _ease = Ease::OutQuad;
    _easeParameter = EaseFunctions::DefaultParameter(_ease);
}

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) { return SetEase(ease, EaseFunctions::DefaultParameter(ease), 0.0f); }

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) { return SetEase(ease, overshootOrAmplitude, 0.0f); }

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    // An abandoned tween has no manager left to ask for the default.
    if (ease == Ease::Unset && _manager) ease = _manager->_settings.DefaultEase;
    if (ease == Ease::Unset || ease == Ease::Custom) {
        Log::Debug::LogError("A tween's ease must name an equation; Custom comes with a curve or a function");
        return *this;
    }
    _ease = ease;
    _easeParameter = amplitude;
    _easePeriod = period;
    // EvaluateEase prefers a custom function, so one left here would hide the equation just
    // chosen.
    _customEase = nullptr;
    return *this;
}

// Stretches the curve's own time range over the progress 0..1: with keys from 2 to 6, a progress
// of 0.25 samples the curve at 3. One key alone gives a span of 0 and a constant value.
Tween& Tween::SetEase(AnimationCurve curve) {
    if (curve.Length() == 0) {
        Log::Debug::LogError("A tween's ease curve has no keys; the ease stays as it was");
        return *this;
    }
    // Start and span are taken before the curve is moved into the function.
    const float start = curve.StartTime();
    const float span = curve.EndTime() - start;
    return SetEase(
        [curve = std::move(curve), start, span](float fraction) { return curve.Evaluate(start + fraction * span); });
}

Tween& Tween::SetEase(std::function<float(float)> progress) {
    if (!progress) {
        Log::Debug::LogError("A tween's ease function is empty; the ease stays as it was");
        return *this;
    }
    _ease = Ease::Custom;
    _customEase = std::move(progress);
    return *this;
}

Tween& Tween::SetLoops(int loops) { return SetLoops(loops, _loopType); }

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (!CanEditTimeline("loops")) return *this;
    if (loops == 0 || loops < -1) {
        Log::Debug::LogWarning("A tween's loops must be -1 (endless) or at least 1; " + std::to_string(loops) +
                               " plays once");
        loops = 1;
    }
    _loops = loops;
    _loopType = loopType;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!CanEditTimeline("delay")) return *this;
    _delay = seconds > 0.0f ? seconds : 0.0;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::SetUpdate(bool isIndependentUpdate) { return SetUpdate(_updateType, isIndependentUpdate); }

Tween& Tween::SetUpdate(UpdateType updateType, bool isIndependentUpdate) {
    _updateType = updateType;
    _independentUpdate = isIndependentUpdate;
    return *this;
}

Tween& Tween::SetTimeScale(float timeScale) {
    // The negated comparison refuses NaN as well, which timeScale < 0 would let through.
    if (!(timeScale >= 0.0f)) {
        Log::Debug::LogError("A tween's time scale cannot be negative; it stays " + std::to_string(_timeScale));
        return *this;
    }
    _timeScale = timeScale;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    _target = target;
    return *this;
}

Tween& Tween::SetLink(Engine::GameObject& gameObject, LinkBehaviour behaviour) {
    // The object's transform lives exactly as long as the object.
    Link(gameObject.GetTransform().GetDestroyCancellationToken(), &gameObject, nullptr, behaviour);
    return *this;
}

Tween& Tween::SetLink(Engine::Component& component, LinkBehaviour behaviour) {
    Link(component.GetDestroyCancellationToken(), nullptr, &component, behaviour);
    return *this;
}

void Tween::Link(Async::CancellationToken destroyToken, const Engine::GameObject* gameObject,
                 const Engine::Component* component, LinkBehaviour behaviour) {
    if (!_active) return;
    // A tween has one link at a time; the old registration must go first, or the former object's
    // end would still kill the tween.
    _link.Dispose();
    _linkedObject = gameObject;
    _linkedComponent = component;
    _linkBehaviour = behaviour;
    // A destroyed part of a sequence ends the whole sequence: the others would go on
    // writing around a hole, and the sequence's hooks expect its parts alive.
    _link = destroyToken.Register([this] {
        // Both would point at an object that is going away, and IsHeldByLink must not follow them
        // any more.
        _linkedObject = nullptr;
        _linkedComponent = nullptr;
        Root().KillNow();
    });
}

Tween& Tween::OnStart(Callback callback) {
    _onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
    _onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
    _onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    _onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(Callback callback) {
    _onKill = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (_parent) {
        Log::Debug::LogError("A tween inside a sequence plays with its sequence");
        return;
    }
    _playing = true;
}

void Tween::Pause() {
    if (_parent) {
        Log::Debug::LogError("A tween inside a sequence pauses with its sequence");
        return;
    }
    _playing = false;
}

// Refused while rendering because RenderTo writes _loop and _position after Render returns and
// would overwrite the reset. From OnUpdate and the hooks after it a restart is allowed. The start
// value is kept and OnStart does not fire again, as Reset leaves those two flags alone.
void Tween::Restart() {
    if (_parent || !_active || _rendering) {
        Log::Debug::LogError("Only an active tween that is not inside a sequence or its own update can restart");
        return;
    }
    Reset();
    _playing = true;
}

void Tween::Goto(float position, bool andPlay) {
    if (_parent || !_active || _rendering) {
        Log::Debug::LogError("Only an active tween that is not inside a sequence or its own update can go to a time");
        return;
    }
    // The position does not count the delay: with a delay of 1, going to 0.5 means an elapsed time
    // of 1.5.
    const double target = _delay + std::max(0.0, static_cast<double>(position));
    // Stops the remaining hooks of a MoveTo that is still running when a hook calls this.
    ++_timeline;
    if (target < _elapsed) _complete = false;
    if (andPlay) _playing = true;
    MoveTo(target, true);
}

void Tween::Complete() {
    if (_parent || !_active || _rendering) {
        Log::Debug::LogError("Only an active tween that is not inside a sequence or its own update can complete");
        return;
    }
    if (_loops < 0) {
        Log::Debug::LogWarning("A tween with endless loops has no end to complete");
        return;
    }
    if (_complete) return;
    // Hooks fire as in a normal update. With one of 3 loops done, OnStepComplete fires twice and
    // OnComplete once, and an auto-killed tween ends here.
    MoveTo(FullDuration(), true);
}

void Tween::Kill(bool complete) {
    if (!_active) return;
    if (_parent) {
        Log::Debug::LogError("A tween inside a sequence is killed with its sequence");
        return;
    }
    // During a render the tween is killed where it stands, since a nested MoveTo would disturb the
    // one in progress.
    if (complete && _loops >= 0 && !_complete && !_rendering) {
        MoveTo(FullDuration(), true);
        // Auto-kill or a hook may have ended it on the way.
        if (!_active) return;
    }
    KillNow();
}

// Ends the tween whether or not it has a parent, which is why sequences and links use it. _active
// falls first, so a hook that kills again returns at once and OnKill fires a single time. The
// manager's list is not touched here; _hasGaps only marks that a tween in it has died.
void Tween::KillNow() {
    if (!_active) return;
    _active = false;
    _playing = false;
    _link.Dispose();
    _linkedObject = nullptr;
    _linkedComponent = nullptr;
    if (_manager) _manager->_hasGaps = true;
    OnKilled();
    Fire(_onKill);
}

// Ends the tween without any hook and cuts it off from its manager. A handle still held afterwards
// sees an inactive tween, and the methods that use _manager check it for null.
void Tween::Abandon() {
    _active = false;
    _playing = false;
    _link.Dispose();
    _linkedObject = nullptr;
    _linkedComponent = nullptr;
    _manager = nullptr;
    OnAbandoned();
}

// The delay is not counted: 3 loops of 2 seconds give 6, and endless loops give infinity.
float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return static_cast<float>(_duration);
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(_duration * _loops);
}

float Tween::Elapsed(bool includeLoops) const {
    const double played = std::max(0.0, _elapsed - _delay);
    if (includeLoops) return static_cast<float>(played);
    // Time since the current loop began, which also counts upwards on a yoyo's way back.
    return static_cast<float>(_position);
}

// The delay is waited once, not per loop: 0.5 and 3 loops of 2 seconds make 6.5.
double Tween::FullDuration() const { return _loops < 0 ? Infinite : _delay + _duration * _loops; }

Tween& Tween::Root() {
    Tween* tween = this;
    while (tween->_parent) tween = tween->_parent;
    return *tween;
}

float Tween::EvaluateEase(float fraction) const {
    if (_customEase) return _customEase(fraction);
    return EaseFunctions::Evaluate(_ease, fraction, _easeParameter, _easePeriod);
}

void Tween::Fire(const Callback& callback) {
    if (!callback) return;
    // A hook that throws is logged and goes no further, so MoveTo can finish its bookkeeping and
    // the other hooks still run.
    try {
        callback();
    } catch (...) {
        Log::Debug::LogException(std::current_exception());
    }
}

// The root is asked too, because a part not yet reached already has its place on a timeline that
// is running. Waiting in the delay does not count as playing, since _rendered is set by the first
// RenderTo.
bool Tween::CanEditTimeline(const char* what) const {
    const Tween* root = this;
    while (root->_parent) root = root->_parent;
    if (!_rendered && !root->_rendered && _active) return true;
    Log::Debug::LogError(std::string("A tween's ") + what + " cannot change once it has begun to play or ended");
    return false;
}

bool Tween::IsHeldByLink() const {
    if (_linkBehaviour != LinkBehaviour::PauseWhileInactive) return false;
    if (_linkedObject) return !_linkedObject->IsActiveInHierarchy();
    if (_linkedComponent) return !_linkedComponent->IsActiveAndEnabled();
    return false;
}

void Tween::Advance(double delta) { MoveTo(_elapsed + delta, true); }

void Tween::Reset() {
    ++_timeline;
    if (_rendered) {
        _rendering = true;
        // Takes the value back to the start without hooks; in a sequence this rewinds the parts in
        // reverse order. A tween never rendered has left its property untouched and needs none of
        // this.
        Render(IsBackward(_loop) ? _duration - _position : _position, 0.0, false, false);
        _rendering = false;
    }
    _elapsed = 0.0;
    _loop = 0;
    _position = 0.0;
    _completedLoops = 0;
    _complete = false;
    // The next render counts as the first again, so callbacks at time 0 are included once more.
    _rendered = false;
}

// inputs:  `elapsed`, the new time from the beginning (delay included), and whether hooks run;
// state:   the loop and position rendered last, the loops completed, the start flags;
// outputs: the rendered value or parts, then OnUpdate, OnStepComplete per loop finished
//          and OnComplete at the end, each followed by a check that no hook killed it.
void Tween::MoveTo(double elapsed, bool fireHooks) {
    if (!_active) return;
    // With endless loops the upper bound is infinite and only negative times are cut.
    elapsed = std::clamp(elapsed, 0.0, FullDuration());
    _elapsed = elapsed;
    // Nothing is read or written during the delay. A tween already rendered goes on instead, so
    // that rewinding into the delay puts its value back to the start.
    if (elapsed < _delay && !_rendered) return;
    const double played = std::max(0.0, elapsed - _delay);

    // Runs once in the tween's life and before OnStart, so the start value is the one found when
    // the delay ends.
    if (!_startedUp) {
        _startedUp = true;
        Startup();
    }
    if (!_started) {
        // Set even when hooks are off; a silent first move therefore uses up OnStart.
        _started = true;
        if (fireHooks) {
            Fire(_onStart);
            if (!_active) return;
        }
    }

    int completed = 0;
    int loop = 0;
    double position = 0.0;
    bool done = false;
    if (_duration <= 0.0) {
        // Nothing to play: it is at its end at once, whatever its loops.
        completed = _loops < 0 ? 1 : _loops;
        loop = completed - 1;
        done = true;
    } else {
        // With 3 loops of 2 seconds, 5 seconds played give 2 whole loops and position 1 in loop 2,
        // counted from 0. At 6 seconds the branch below gives the end of loop 2, not the start of
        // a loop 3 that does not exist.
        const double loopsPlayed = std::floor(played / _duration);
        if (_loops >= 0 && loopsPlayed >= _loops) {
            completed = _loops;
            loop = _loops - 1;
            position = _duration;
            done = true;
        } else {
            constexpr double MostLoopsCounted = 1e9;
            // An endless tween's count could pass what an int holds, and converting such a double
            // is undefined, so it is capped first.
            completed = static_cast<int>(std::min(loopsPlayed, MostLoopsCounted));
            loop = completed;
            position = std::clamp(played - loopsPlayed * _duration, 0.0, _duration);
        }
    }

    RenderTo(loop, position, fireHooks);
    if (!_active) return;

    // Negative after a move back: no step hook fires, but the lowered count lets those loops fire
    // again when replayed.
    const int finishedLoops = completed - _completedLoops;
    _completedLoops = completed;
    if (!done) _complete = false;
    if (!fireHooks) {
        // A silent arrival at the end is remembered without OnComplete and without auto-kill.
        if (done) _complete = true;
        return;
    }
    // A hook that restarts or moves this tween begins a new timeline: the rest of this
    // update belongs to the old one.
    const unsigned timeline = _timeline;
    const auto stillHere = [this, timeline] { return _active && _timeline == timeline; };
    Fire(_onUpdate);
    for (int i = 0; i < finishedLoops && stillHere(); ++i) Fire(_onStepComplete);
    if (!stillHere() || !done || _complete) return;
    // Set before the hook, so that calling Complete inside it returns at once.
    _complete = true;
    Fire(_onComplete);
    // A part stays alive after its end because its sequence may rewind or repeat it; the sequence
    // kills it with itself.
    if (stillHere() && _complete && _autoKill && !_parent) KillNow();
}

// The loop's own time runs 0..duration forwards, or duration..0 in a yoyo's way back.
// Going on to a later loop finishes the current one first, then (where the new loop
// does not begin where the old one ended) rewinds silently to the new loop's start.
void Tween::RenderTo(int loop, double position, bool fireHooks) {
    const double duration = _duration;
    // On the way back of a 2 second yoyo, position 0.5 means time 1.5.
    const auto timeIn = [this, duration](int inLoop, double at) { return IsBackward(inLoop) ? duration - at : at; };
    const auto startOf = [this, duration](int inLoop) { return IsBackward(inLoop) ? duration : 0.0; };
    const auto endOf = [this, duration](int inLoop) { return IsBackward(inLoop) ? 0.0 : duration; };

    // Clears the flag on each of the early returns below and also when a setter throws.
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(_rendering);

    if (!_rendered) {
        // Set before rendering so that a hook called from within it cannot change the timeline any
        // more.
        _rendered = true;
        _loop = 0;
        _position = 0.0;
        if (loop == 0) {
            Render(0.0, timeIn(0, position), true, fireHooks);
        } else {
            Render(0.0, endOf(0), true, fireHooks);
            if (!_active) return;
            // With a duration of 2, a restarting loop ends at 2 and the next begins at 0, so a
            // silent rewind is needed. A yoyo's loop 1 begins at 2, where loop 0 ended, and needs
            // none.
            const bool jumps = endOf(0) != startOf(loop);
            if (jumps) Render(endOf(0), startOf(loop), false, false);
            if (!_active) return;
            Render(startOf(loop), timeIn(loop, position), jumps, fireHooks);
        }
    } else if (loop == _loop) {
        Render(timeIn(_loop, _position), timeIn(loop, position), false, fireHooks);
    } else if (loop > _loop) {
        Render(timeIn(_loop, _position), endOf(_loop), false, fireHooks);
        if (!_active) return;
        const bool jumps = endOf(_loop) != startOf(loop);
        if (jumps) Render(endOf(_loop), startOf(loop), false, false);
        if (!_active) return;
        // After a rewind the loop's first instant has not been played and is included. At a yoyo's
        // turn it was covered by the step before, and including it would fire a callback there
        // twice.
        Render(startOf(loop), timeIn(loop, position), jumps, fireHooks);
    } else {
        // Back to an earlier loop (a Goto, or a sequence rewinding this part): no hooks.
        Render(timeIn(_loop, _position), timeIn(loop, position), false, false);
    }
    // Stored last, as the steps above still need the old loop and position to know where they come
    // from.
    _loop = loop;
    _position = position;
}

}  // namespace Platform::Tween
