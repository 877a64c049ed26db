/*
 * Holds a loop to a frame rate by sleeping until each frame's due time.
 */
#include "Platform/Engine/FramePacer.h"

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/FrameSleeper.h"

namespace Platform::Engine {

FramePacer::FramePacer(const IClock& clock, IFrameSleeper& sleeper)
    : _clock(clock), _sleeper(sleeper), _lastDue(clock.Now()) {}

double FramePacer::EndFrame(double framesPerSecond) {
    const double now = _clock.Now();
    // The negated test also catches NaN.
    if (!(framesPerSecond > 0)) {
        _lastDue = now;
        return 0.0;
    }
    // At 50 frames per second, a last due time of 10.00 gives 10.02: at 10.005 it sleeps 0.015, at
    // 10.03 it restarts from 10.03 without catching up.
    const double due = _lastDue + 1.0 / framesPerSecond;
    if (due <= now) {
        _lastDue = now;
        return 0.0;
    }
    _lastDue = due;
    const double rest = due - now;
    _sleeper.Sleep(rest);
    return rest;
}

}  // namespace Platform::Engine
