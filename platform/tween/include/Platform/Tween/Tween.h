#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Fwd.h"
#include "Platform/Tween/TweenEnums.h"

namespace Platform::Tween {

// One animation over time, owned by its manager while it is active; callers keep the
// shared handle they were given, which stays valid (and inert) after the tween is killed.
//
// Time: a tween waits out its delay, then plays its duration `loops` times (-1: for ever),
// each loop from the start again (Restart) or back the way it came (Yoyo). It advances
// once per frame, first in the frame after it was created, by the frame's scaled delta
// (or the unscaled one with SetUpdate(true)), times the manager's and its own time scale.
//
// Hooks, in this order within one update: OnStart (once, at its first update after the
// delay, before the first value is written), OnUpdate, OnStepComplete (each finished
// loop), OnComplete (the last loop finished), OnKill (it stops for good, completed or
// not). A hook that throws is logged and the tween goes on; a hook may kill or pause any
// tween, this one included.
//
// A tween inside a sequence is driven by the sequence: its delay and loops count within
// the sequence's time, its own update settings are ignored, and only the sequence can be
// played, paused, completed or killed.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings. Those that shape the timeline (delay, loops) are ignored (logged) once the
    // tween has begun to play or has been put in a sequence that has.
    Tween& SetEase(Ease ease);
    // The overshoot of Back, the amplitude of Elastic.
    Tween& SetEase(Ease ease, float overshootOrAmplitude);
    Tween& SetEase(Ease ease, float amplitude, float period);
    // The curve's key times from its first to its last key span the tween; its value is
    // the progress (0 at the start value, 1 at the end value).
    Tween& SetEase(AnimationCurve curve);
    Tween& SetEase(std::function<float(float)> progress);
    Tween& SetLoops(int loops);
    Tween& SetLoops(int loops, LoopType loopType);
    Tween& SetDelay(float seconds);
    Tween& SetAutoKill(bool autoKill);
    // True: driven by the unscaled delta, so it plays on under a time scale of 0.
    Tween& SetUpdate(bool isIndependentUpdate);
    Tween& SetUpdate(UpdateType updateType, bool isIndependentUpdate = false);
    Tween& SetTimeScale(float timeScale);
    // An identity the manager can kill this tween by (TweenManager::Kill(target)).
    Tween& SetTarget(const void* target);
    // Killed (never completed) when the object or component is destroyed.
    Tween& SetLink(Engine::GameObject& gameObject, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy);
    Tween& SetLink(Engine::Component& component, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy);

    // Each hook replaces the one set before.
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    void Play();
    void Pause();
    // Back to the beginning (values too, without hooks), delay included, then playing.
    void Restart();
    // To `position` seconds after the delay (loops included), with hooks as if played.
    void Goto(float position, bool andPlay = false);
    // To the end of the last loop with its hooks (a no-op, logged, for endless loops).
    void Complete();
    // Stops for good where it stands; with `complete`, completes first.
    void Kill(bool complete = false);

    bool IsActive() const { return _active; }
    bool IsPlaying() const { return _active && _playing; }
    bool IsComplete() const { return _complete; }
    // Put in a sequence.
    bool IsNested() const { return _parent != nullptr; }
    // Its first update after the delay has happened.
    bool HasStarted() const { return _started; }
    // One loop, or every loop (infinity for endless loops); the delay is not part of it.
    float Duration(bool includeLoops = true) const;
    float Delay() const { return static_cast<float>(_delay); }
    int Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    int CompletedLoops() const { return _completedLoops; }
    // Seconds played after the delay: within the current loop, or all loops so far.
    float Elapsed(bool includeLoops = true) const;
    Ease GetEase() const { return _ease; }
    UpdateType GetUpdateType() const { return _updateType; }
    bool IsIndependentUpdate() const { return _independentUpdate; }
    const void* Target() const { return _target; }

protected:
    // Only the manager makes tweens.
    struct ConstructionKey {
    private:
        friend class TweenManager;
        ConstructionKey() = default;
    };

    // A negative or NaN duration counts as 0. A sequence takes the manager's sequence
    // ease, any other tween its default ease.
    Tween(TweenManager& manager, float duration, bool isSequence);

    // Reads what the animation starts from; once, just before the first value is written.
    virtual void Startup() {}
    // Shows the animation as it is at `to` seconds of one loop (0..duration, already
    // turned around for a yoyo loop), coming from `from`. Hooks of nested parts between
    // the two (and at `from` when `includeFrom`) run only when `fireHooks`.
    virtual void Render(double from, double to, bool includeFrom, bool fireHooks) = 0;
    // The tween was killed; a sequence kills what it holds.
    virtual void OnKilled() {}
    // The tween was ended without hooks; a sequence ends what it holds the same way.
    virtual void OnAbandoned() {}

    // The eased progress at `fraction` (0..1) of one loop.
    float EvaluateEase(float fraction) const;
    double LoopDuration() const { return _duration; }
    void SetLoopDuration(double duration) { _duration = duration; }
    // Delay plus every loop (infinity for endless loops).
    double FullDuration() const;
    // The sequence at the top of this one's nesting (itself when not nested).
    Tween& Root();
    // Moves to `elapsed` seconds from the beginning (delay included) and renders.
    void MoveTo(double elapsed, bool fireHooks);
    // Rewinds to the beginning without hooks and forgets that it ever played.
    void Reset();
    // Ends it without its hooks or any more rendering (the manager is going away).
    void Abandon();
    bool HasRendered() const { return _rendered; }
    void Fire(const Callback& callback);
    // Logs and answers false when the tween can no longer change its timeline.
    bool CanEditTimeline(const char* what) const;
    // Stops for good, its kill hook included, whether nested or not.
    void KillNow();

private:
    friend class TweenManager;
    friend class Sequence;

    // The manager's step: `delta` seconds of this tween's own time.
    void Advance(double delta);
    // Whether its link asks it to stand still this frame.
    bool IsHeldByLink() const;
    void RenderTo(int loop, double position, bool fireHooks);
    bool IsBackward(int loop) const { return _loopType == LoopType::Yoyo && loop % 2 == 1; }
    void Link(Async::CancellationToken destroyToken, const Engine::GameObject* gameObject,
              const Engine::Component* component, LinkBehaviour behaviour);

    TweenManager* _manager;
    Tween* _parent = nullptr;
    long long _createdFrame = 0;

    double _duration;
    double _delay = 0.0;
    int _loops = 1;
    LoopType _loopType;
    Ease _ease;
    float _easeParameter = 0.0f;
    float _easePeriod = 0.0f;
    std::function<float(float)> _customEase;
    bool _autoKill;
    UpdateType _updateType = UpdateType::Normal;
    bool _independentUpdate = false;
    float _timeScale = 1.0f;
    const void* _target = nullptr;

    Async::CancellationTokenRegistration _link;
    const Engine::GameObject* _linkedObject = nullptr;
    const Engine::Component* _linkedComponent = nullptr;
    LinkBehaviour _linkBehaviour = LinkBehaviour::KillOnDestroy;

    Callback _onStart;
    Callback _onUpdate;
    Callback _onStepComplete;
    Callback _onComplete;
    Callback _onKill;

    // Timeline state: the seconds since the beginning (delay included), and the loop and
    // the position in it that were last rendered.
    double _elapsed = 0.0;
    int _loop = 0;
    double _position = 0.0;
    int _completedLoops = 0;
    bool _active = true;
    bool _playing = true;
    bool _complete = false;
    bool _rendered = false;
    bool _startedUp = false;
    bool _started = false;
    bool _rendering = false;
    // Counts the restarts and jumps, so an update can tell that a hook began a new one.
    unsigned _timeline = 0;
};

}  // namespace Platform::Tween
