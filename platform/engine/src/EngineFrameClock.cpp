/*
 * Answers time queries from the engine state it refers to, so that state must outlive it.
 */
#include "EngineFrameClock.h"

#include "EngineState.h"

namespace Platform::Engine {

double EngineFrameClock::Time() const { return _state.gameTime; }
double EngineFrameClock::UnscaledTime() const { return _state.unscaledTime; }
// Asks the clock at each call instead of returning a stored value.
double EngineFrameClock::RealtimeSinceStartup() const { return _state.clock->Now() - _state.startReading; }
long long EngineFrameClock::FrameCount() const { return _state.frameCount; }

}  // namespace Platform::Engine
