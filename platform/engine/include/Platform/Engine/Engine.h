#pragma once

#include <memory>
#include <typeindex>

#include "Platform/Async/Fwd.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/Fwd.h"

namespace Platform::Engine {

// The running engine: one at a time, installed as current (with its frame loop as the
// current PlayerLoop) from construction to destruction.
//
// One frame (Step): the frame count goes up and time advances by the clock's delta,
// clamped to MaximumDeltaTime (scaled time by delta x TimeScale); then the points run
// in order:
//   Initialization, EarlyUpdate  the loop's queue;
//   FixedUpdate     per fixed step due (0..n): component FixedUpdate, then the queue;
//                   the queue runs once even when no step is due;
//   PreUpdate       the queue;
//   Update          Start of components enabled in an earlier frame, component
//                   Update, then the queue (scene loads progress here);
//   PostUpdate      the cameras' post-update handlers (Camera::OnPostUpdate), then
//                   the queue;
//   PreLateUpdate   component LateUpdate, then the queue;
//   PostLateUpdate  the queue;
//   LastPostLateUpdate  the queue, deferred destroys, then a requested quit: every
//                   wants-to-quit handler is asked (any false cancels), then the
//                   quitting handlers run, preferences are saved and Run() returns.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    // Shuts the loop down first (pending coroutines unwind while the scenes exist),
    // then unloads every scene (OnDisable, OnDestroy) and drops the extensions, then
    // closes the loop and stops being current. Clean-up that these steps switch to the
    // thread pool runs there, and back on the main thread, until the loop closes, within
    // EngineOptions::Loop.ShutdownGraceSeconds.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws std::logic_error when no engine runs.
    static Engine& Current();
    static Engine* TryCurrent();

    SceneManager& Scenes();
    Async::PlayerLoop& Loop();
    const Async::IFrameClock& FrameClock() const;
    const EngineOptions& Options() const;
    // What keeps Run(), or a window's loop in its place, to Application::TargetFrameRate.
    FramePacer& Pacer();

    // One frame at the clock's current reading.
    void Step();
    // Advances the SteppedClock of the options by deltaSeconds, then one frame; throws
    // std::logic_error for any other clock.
    void Step(double deltaSeconds);
    // Frames at Application::TargetFrameRate until a quit completes; returns the exit code.
    int Run();
    // From any thread or a signal handler: the next frame end quits as if Quit() had
    // been called; the wants-to-quit handlers are asked but cannot refuse it.
    void RequestStop() noexcept;
    // A quit has completed: the quitting handlers ran.
    bool HasQuit() const;

    // Per-engine state of a layer above the engine (the UI's registries), so that such
    // a layer keeps no global state: made on first use, owned by this engine, destroyed
    // after every scene is unloaded, the last made first.
    template <class T>
    T& Extension() {
        if (void* found = FindExtension(typeid(T))) return *static_cast<T*>(found);
        auto made = std::make_shared<T>();
        T& result = *made;
        AddExtension(typeid(T), std::move(made));
        return result;
    }
    template <class T>
    T* TryExtension() const {
        return static_cast<T*>(FindExtension(typeid(T)));
    }

private:
    friend class EngineAccess;
    void* FindExtension(std::type_index type) const;
    void AddExtension(std::type_index type, std::shared_ptr<void> extension);
    std::unique_ptr<EngineState> _state;
};

}  // namespace Platform::Engine
