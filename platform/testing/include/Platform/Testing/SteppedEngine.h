#pragma once

#include <functional>
#include <utility>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Testing/FrameStepping.h"

namespace Platform::Testing {

// An engine on a clock that moves only when a test steps it. The options are the
// caller's, adjusted before the engine is built; only their clock is replaced by this
// one. The engine is current (and its loop the current PlayerLoop) while this lives.
class SteppedEngine {
public:
    // The engine's default fixed step: one fixed update per frame.
    static constexpr double DefaultFrameSeconds = 0.02;

    explicit SteppedEngine(Engine::EngineOptions options = {}) : _engine(WithClock(std::move(options), _clock)) {}
    SteppedEngine(const SteppedEngine&) = delete;
    SteppedEngine& operator=(const SteppedEngine&) = delete;

    Engine::Engine& Get() { return _engine; }
    Engine::SteppedClock& Clock() { return _clock; }

    void Step(double seconds = DefaultFrameSeconds) { _engine.Step(seconds); }
    void Steps(int count, double seconds = DefaultFrameSeconds) {
        for (int i = 0; i < count; ++i) _engine.Step(seconds);
    }
    // Whether the condition held within maxFrames frames (checked before each).
    bool StepUntil(const std::function<bool()>& condition, int maxFrames, double seconds = DefaultFrameSeconds) {
        return StepFramesUntil([this, seconds] { _engine.Step(seconds); }, condition, maxFrames);
    }
    // Until work on other threads makes the condition hold; see PumpFramesUntil.
    bool PumpUntil(const std::function<bool()>& condition, double seconds = DefaultFrameSeconds) {
        return PumpFramesUntil([this, seconds] { _engine.Step(seconds); }, condition);
    }

private:
    static Engine::EngineOptions WithClock(Engine::EngineOptions options, Engine::SteppedClock& clock) {
        options.Clock = &clock;
        return options;
    }

    // Declared before the engine, which reads it from its first frame to its last.
    Engine::SteppedClock _clock;
    Engine::Engine _engine;
};

}  // namespace Platform::Testing
