/*
 * Reads the engine's clock values and lets callers set the fixed step and the time scale. Times
 * are kept as doubles in the engine state and narrowed to float on the way out, which costs
 * precision in long runs: near 131072 seconds, neighbouring floats are 1/64 s apart. Setters log a
 * refused value and keep the old one.
 */
#include "Platform/Engine/Time.h"

#include <cmath>
#include <string>

#include "EngineAccess.h"
#include "Platform/Log/Debug.h"

namespace Platform::Engine {

namespace {
EngineState& State() { return EngineAccess::RequireState(); }
}  // namespace

float Time::GameTime() { return static_cast<float>(State().gameTime); }
double Time::GameTimeAsDouble() { return State().gameTime; }
float Time::UnscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::UnscaledTimeAsDouble() { return State().unscaledTime; }
float Time::RealtimeSinceStartup() { return static_cast<float>(RealtimeSinceStartupAsDouble()); }

double Time::RealtimeSinceStartupAsDouble() {
    const EngineState& state = State();
    return state.clock->Now() - state.startReading;
}

// Inside a fixed step this returns the fixed step's length, so the same movement code works in
// both kinds of update.
float Time::DeltaTime() {
    const EngineState& state = State();
    return static_cast<float>(state.inFixedStep ? state.fixedDeltaTime : state.deltaTime);
}

float Time::UnscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
float Time::FixedDeltaTime() { return static_cast<float>(State().fixedDeltaTime); }

void Time::SetFixedDeltaTime(float seconds) {
    EngineState& state = State();
    // The negated test also catches NaN.
    if (!(seconds > 0.0f)) {
        Log::Debug::LogError("Fixed delta time " + std::to_string(seconds) + " must be above 0; it stays " +
                             std::to_string(state.fixedDeltaTime));
        return;
    }
    state.fixedDeltaTime = seconds;
}

float Time::TimeScale() { return static_cast<float>(State().timeScale); }

void Time::SetTimeScale(float scale) {
    EngineState& state = State();
    // Zero is allowed, while negative values, NaN and infinity are refused.
    if (!(scale >= 0.0f) || std::isinf(scale)) {
        Log::Debug::LogError("Time scale " + std::to_string(scale) + " must be 0 or more; it stays " +
                             std::to_string(state.timeScale));
        return;
    }
    state.timeScale = scale;
}

int Time::FrameCount() { return static_cast<int>(State().frameCount); }

}  // namespace Platform::Engine
