/*
 * Drives tweens from the player loop: one action per update type measures the time since that
 * type's last pass and advances the tweens that are due. The list keeps creation order, and hooks
 * run by a pass may add or kill tweens while it is being walked. So the loops that can run hooks
 * go by index up to a count taken at the start, a depth counter holds back removal, and the
 * outermost pass compacts when it ends. One manager is current at a time, from construction to
 * destruction.
 */
#include "Platform/Tween/TweenManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Platform/Async/PlayerLoop.h"
#include "Platform/Log/Debug.h"

namespace Platform::Tween {

namespace {
TweenManager* g_current = nullptr;

std::size_t IndexOf(UpdateType type) { return type == UpdateType::Late ? 1 : 0; }
}  // namespace

TweenManager::TweenManager(TweenSettings settings)
    : _settings(settings), _timeScale(settings.TimeScale), _loop(Async::PlayerLoop::Require()) {
    // Thrown before any action is registered or g_current changes, so a refused second manager
    // leaves the first one untouched.
    if (g_current) throw std::logic_error("A tween manager is current already: one manager at a time");
    // Written as a negated comparison so that NaN is caught along with negative values; 0 is valid
    // and freezes time.
    if (!(_timeScale >= 0.0f)) {
        Log::Debug::LogError("The tweens' time scale cannot be negative; it is 1");
        _timeScale = 1.0f;
    }
    _tweens.reserve(_settings.InitialCapacity);
    const Async::IFrameClock& clock = _loop.Clock();
    // Both baselines start at the present time. With the clock at 40 s and a first pass at 40.02 s
    // the delta is 0.02, not 40.02.
    for (PassClock& last : _lastTimes) last = {clock.Time(), clock.UnscaledTime()};
    g_current = this;
    for (UpdateType type : {UpdateType::Normal, UpdateType::Late}) {
        const auto timing = type == UpdateType::Normal ? _settings.NormalTiming : _settings.LateTiming;
        _loop.AddAction(timing, [this, alive = _alive, type] {
            // The flag is captured separately and tested first, because after the destructor has
            // run nothing may be reached through `this`, not even _loop.
            if (!*alive || _loop.IsShuttingDown()) return false;
            Tick(type);
            return true;
        });
    }
}

TweenManager::~TweenManager() {
    *_alive = false;
    for (const auto& tween : _tweens) tween->Abandon();
    _tweens.clear();
    if (g_current == this) g_current = nullptr;
}

TweenManager* TweenManager::TryCurrent() { return g_current; }

TweenManager& TweenManager::Current() {
    if (!g_current) throw std::logic_error("No tween manager is current");
    return *g_current;
}

void TweenManager::SetTimeScale(float timeScale) {
    if (!(timeScale >= 0.0f)) {
        Log::Debug::LogError("The tweens' time scale cannot be negative; it stays " + std::to_string(_timeScale));
        return;
    }
    _timeScale = timeScale;
}

std::shared_ptr<Sequence> TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>(Tween::ConstructionKey{}, *this);
    Add(sequence);
    return sequence;
}

// May reallocate the vector, so a loop that can run hooks must not hold iterators or references to
// its elements.
void TweenManager::Add(std::shared_ptr<Tween> tween) { _tweens.push_back(std::move(tween)); }

long long TweenManager::CurrentFrame() const {
    return Async::PlayerLoop::Current() == &_loop ? _loop.Clock().FrameCount() : 0;
}

// Nested tweens are skipped, so they neither end nor count on their own. A null target matches the
// tweens whose own target is null.
int TweenManager::Kill(const void* target, bool complete) {
    int killed = 0;
    // Kill hooks may start new tweens on the target: those are not part of this call.
    const std::size_t count = _tweens.size();
    // While this is above zero, a Kill called from a hook cannot compact the list, which would
    // shift the entries and leave `count` too large.
    ++_updating;
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *_tweens[i];
        if (!tween._active || tween._parent || tween._target != target) continue;
        tween.Kill(complete);
        ++killed;
    }
    --_updating;
    if (_updating == 0 && _hasGaps) Compact();
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    const std::size_t count = _tweens.size();
    ++_updating;
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *_tweens[i];
        if (!tween._active || tween._parent) continue;
        tween.Kill(complete);
        ++killed;
    }
    --_updating;
    if (_updating == 0 && _hasGaps) Compact();
    return killed;
}

bool TweenManager::IsTweening(const void* target) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [target](const auto& tween) {
        return tween->_active && !tween->_parent && tween->_target == target;
    });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(),
                                          [](const auto& tween) { return tween->_active && !tween->_parent; }));
}

void TweenManager::Tick(UpdateType type) {
    const Async::IFrameClock& clock = _loop.Clock();
    // Each type has its own baseline. With a shared one, the second pass of a frame would measure
    // almost no time.
    PassClock& last = _lastTimes[IndexOf(type)];
    const double deltaTime = std::max(0.0, clock.Time() - last.scaled);
    const double unscaledDeltaTime = std::max(0.0, clock.UnscaledTime() - last.unscaled);
    last = {clock.Time(), clock.UnscaledTime()};
    Update(type, deltaTime, unscaledDeltaTime, clock.FrameCount());
}

// inputs: the pass's update type, the frame's scaled and unscaled deltas and its number;
// state:  the manager's tweens in creation order; tweens killed or nested meanwhile stay
//         in place until the pass is over, new ones are appended and wait for a later frame;
// output: every playing tween of the type advanced once, then the dead ones dropped.
void TweenManager::Update(UpdateType type, double deltaTime, double unscaledDeltaTime, long long frame) {
    const std::size_t count = _tweens.size();
    ++_updating;
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = _tweens[i].get();
        if (!tween->_active || tween->_parent) {
            _hasGaps = true;
            continue;
        }
        if (tween->_updateType != type || !tween->_playing || tween->_complete) continue;
        // A tween created in frame 7 is first advanced in frame 8, even if it was in the list
        // before this pass began.
        if (tween->_createdFrame >= frame || tween->IsHeldByLink()) continue;
        // An independent tween ignores the engine's time scale but still follows the manager's. A
        // delta of 0.02 with a manager scale of 0.5 and an own scale of 3 gives 0.03.
        const double delta = (tween->_independentUpdate ? unscaledDeltaTime : deltaTime) *
                             static_cast<double>(_timeScale) * static_cast<double>(tween->_timeScale);
        // Nothing moves; only a tween that has yet to show its first value has work.
        if (delta <= 0.0 && tween->_rendered) continue;
        try {
            tween->Advance(delta);
        } catch (...) {
            // A setter that throws would throw every frame: the tween ends here.
            Log::Debug::LogException(std::current_exception());
            tween->KillNow();
        }
    }
    --_updating;
    if (_updating == 0 && _hasGaps) Compact();
}

// Must run only when no loop is walking the list. Nested tweens leave it too, as their parent
// plays them; the rest keep their order.
void TweenManager::Compact() {
    std::erase_if(_tweens, [](const auto& tween) { return !tween->_active || tween->_parent; });
    _hasGaps = false;
}

}  // namespace Platform::Tween
