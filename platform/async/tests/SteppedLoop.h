/*
 * Runs a PlayerLoop on a clock that moves only when a test calls Step, and keeps that loop the
 * current one while the object lives.
 */
#pragma once

#include "Platform/Async/PlayerLoop.h"

namespace Platform::Async::Testing {

// A frame loop on a clock stepped by hand, for tests of the async layer alone.
class SteppedLoop final : public IFrameClock {
public:
    SteppedLoop() : _loop(*this) { PlayerLoop::SetCurrent(&_loop); }
    // The loop shuts down while it is still current, so work that ends then can still find it.
    ~SteppedLoop() override { _loop.Shutdown(); PlayerLoop::SetCurrent(nullptr); }

    double Time() const override { return _time; }
    double UnscaledTime() const override { return _unscaled; }
    double RealtimeSinceStartup() const override { return _real; }
    long long FrameCount() const override { return _frame; }

    double TimeScale = 1.0;

    void Step(double deltaSeconds = 1.0 / 60.0) {
        // The clock moves before the timings run, so callbacks in the first step see frame 1.
        ++_frame;
        _time += deltaSeconds * TimeScale;
        _unscaled += deltaSeconds;
        _real += deltaSeconds;
        for (PlayerLoopTiming timing : AllPlayerLoopTimings) _loop.RunTiming(timing);
    }
    void Steps(int count, double deltaSeconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) Step(deltaSeconds);
    }
    PlayerLoop& Loop() { return _loop; }

private:
    double _time = 0, _unscaled = 0, _real = 0;
    long long _frame = 0;
    PlayerLoop _loop;
};

}  // namespace Platform::Async::Testing
