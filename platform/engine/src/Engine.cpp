#include "Platform/Engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "EngineState.h"
#include "Lifecycle.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Log/Debug.h"

namespace Platform::Engine {

namespace {

using Async::PlayerLoopTiming;

std::atomic<Engine*> g_current{nullptr};

// Sums of float-ish deltas drift below a multiple of the fixed step (5 x 0.02 may sum
// to 0.0999...); this much slack keeps such a frame from losing a step.
constexpr double FixedStepSlack = 1e-9;

void BeginFrame(EngineState& state) {
    const double now = state.clock->Now();
    const double elapsed = std::max(0.0, now - state.lastReading);
    state.lastReading = now;
    const double delta = std::min(elapsed, state.options.MaximumDeltaTime);
    ++state.frameCount;
    state.unscaledDeltaTime = delta;
    state.deltaTime = delta * state.timeScale;
    state.unscaledTime += delta;
    state.gameTime += state.deltaTime;
    state.fixedAccumulator += state.deltaTime;
}

// inputs: the scaled time this frame added to the accumulator;
// state:  fixedAccumulator, the time not yet covered by fixed steps;
// output: component FixedUpdate and the loop's queue once per step due, the queue at
//         least once so that waits at this point progress.
void RunFixedSteps(EngineState& state) {
    int steps = 0;
    if (state.fixedDeltaTime > 0.0) {
        while (state.fixedAccumulator + FixedStepSlack >= state.fixedDeltaTime) {
            state.fixedAccumulator -= state.fixedDeltaTime;
            ++steps;
        }
    }
    for (int step = 0; step < steps; ++step) {
        state.inFixedStep = true;
        Lifecycle::RunCallbacks(state, Lifecycle::FixedUpdateList);
        state.loop->RunTiming(PlayerLoopTiming::FixedUpdate);
        state.inFixedStep = false;
    }
    if (steps == 0) state.loop->RunTiming(PlayerLoopTiming::FixedUpdate);
}

void CompleteQuitIfRequested(EngineState& state) {
    // A stop from outside (a signal) is asked like any quit, but a handler cannot refuse it:
    // the process is ending whatever the game thinks.
    const bool stopping = state.stopRequested.exchange(false) && !state.quitCompleted;
    if (stopping) state.quitRequested = true;
    if (!state.quitRequested || state.quitCompleted) return;
    bool allowed = true;
    state.wantsToQuit.ForEach([&allowed](const auto& handler) {
        try {
            if (!handler()) allowed = false;
        } catch (...) {
            Log::Debug::LogException(std::current_exception());
        }
    });
    if (!allowed && !stopping) {
        state.quitRequested = false;
        return;
    }
    state.quitting.ForEach([](const auto& handler) {
        try {
            handler();
        } catch (...) {
            Log::Debug::LogException(std::current_exception());
        }
    });
    state.preferences->SaveIfChanged();
    state.quitCompleted = true;
}

// Whatever moved the cameras ran in Update; what follows them (screen elements over
// world objects) runs now, before LateUpdate.
void RaiseCameraPostUpdate(EngineState& state) {
    state.rendering.postUpdate.ForEach([](const auto& handler) {
        try {
            handler();
        } catch (...) {
            Log::Debug::LogException(std::current_exception());
        }
    });
}

void RunFrame(EngineState& state) {
    Async::PlayerLoop& loop = *state.loop;
    loop.RunTiming(PlayerLoopTiming::Initialization);
    loop.RunTiming(PlayerLoopTiming::EarlyUpdate);
    RunFixedSteps(state);
    loop.RunTiming(PlayerLoopTiming::PreUpdate);
    Lifecycle::RunStarts(state);
    Lifecycle::RunCallbacks(state, Lifecycle::UpdateList);
    loop.RunTiming(PlayerLoopTiming::Update);
    RaiseCameraPostUpdate(state);
    loop.RunTiming(PlayerLoopTiming::PostUpdate);
    Lifecycle::RunCallbacks(state, Lifecycle::LateUpdateList);
    loop.RunTiming(PlayerLoopTiming::PreLateUpdate);
    loop.RunTiming(PlayerLoopTiming::PostLateUpdate);
    loop.RunTiming(PlayerLoopTiming::LastPostLateUpdate);
    Lifecycle::FlushDeferredDestroys(state);
    CompleteQuitIfRequested(state);
}

}  // namespace

Engine::Engine(EngineOptions options) : _state(std::make_unique<EngineState>(std::move(options))) {
    Engine* expected = nullptr;
    if (!g_current.compare_exchange_strong(expected, this)) {
        throw std::logic_error("Another engine is running; destroy it before creating a new one");
    }
    EngineState& state = *_state;
    try {
        state.frameClock = std::make_unique<EngineFrameClock>(state);
        state.loop = std::make_unique<Async::PlayerLoop>(*state.frameClock, state.options.Loop);
        Async::PlayerLoop::SetCurrent(state.loop.get());
        state.scenes.reset(new SceneManager(*state.loop));
        state.preferences->Load();
    } catch (...) {
        // No destructor runs for a constructor that throws: stop being current here.
        if (state.loop && Async::PlayerLoop::Current() == state.loop.get()) Async::PlayerLoop::SetCurrent(nullptr);
        g_current.store(nullptr);
        throw;
    }
}

Engine::~Engine() {
    EngineState& state = *_state;
    state.loop->Shutdown();
    state.scenes->UnloadAll();
    state.scenes.reset();
    while (!state.extensions.empty()) state.extensions.pop_back();
    // The last step, while the loop is still current: what the teardown's clean-up left on
    // the pool ends and comes back, then the pool closes.
    state.loop->Close();
    if (Async::PlayerLoop::Current() == state.loop.get()) Async::PlayerLoop::SetCurrent(nullptr);
    state.loop.reset();
    Engine* self = this;
    g_current.compare_exchange_strong(self, nullptr);
}

Engine& Engine::Current() {
    Engine* engine = g_current.load();
    if (!engine) throw std::logic_error("No engine is running");
    return *engine;
}

Engine* Engine::TryCurrent() { return g_current.load(); }

SceneManager& Engine::Scenes() { return *_state->scenes; }
Async::PlayerLoop& Engine::Loop() { return *_state->loop; }
const Async::IFrameClock& Engine::FrameClock() const { return *_state->frameClock; }
const EngineOptions& Engine::Options() const { return _state->options; }
FramePacer& Engine::Pacer() { return *_state->pacer; }

void Engine::Step() {
    EngineState& state = *_state;
    if (state.inFrame) throw std::logic_error("Engine::Step was called from inside a frame");
    struct FrameScope {
        EngineState& state;
        explicit FrameScope(EngineState& s) : state(s) { state.inFrame = true; }
        ~FrameScope() {
            state.inFrame = false;
            state.inFixedStep = false;
        }
    } scope(state);
    BeginFrame(state);
    RunFrame(state);
}

void Engine::Step(double deltaSeconds) {
    auto* stepped = dynamic_cast<SteppedClock*>(_state->clock);
    if (!stepped) throw std::logic_error("Engine::Step(delta) needs a SteppedClock in EngineOptions::Clock");
    stepped->Advance(deltaSeconds);
    Step();
}

int Engine::Run() {
    EngineState& state = *_state;
    while (!state.quitCompleted) {
        Step();
        if (state.quitCompleted) break;
        // Read each frame: the game may change the rate while it runs.
        state.pacer->EndFrame(state.targetFrameRate);
    }
    return state.exitCode;
}

void Engine::RequestStop() noexcept { _state->stopRequested.store(true); }

bool Engine::HasQuit() const { return _state->quitCompleted; }

void* Engine::FindExtension(std::type_index type) const {
    for (const auto& [key, extension] : _state->extensions) {
        if (key == type) return extension.get();
    }
    return nullptr;
}

void Engine::AddExtension(std::type_index type, std::shared_ptr<void> extension) {
    _state->extensions.emplace_back(type, std::move(extension));
}

}  // namespace Platform::Engine
