#pragma once

#include <functional>

#include "Platform/Async/IFrameClock.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Async/PlayerLoopTiming.h"
#include "Platform/Testing/FrameStepping.h"

namespace Platform::Testing {

// A frame loop on a clock stepped by hand, for code below the engine (the async layer,
// the container, clients that post to the loop). It is the current loop while it lives.
class SteppedLoop final : public Async::IFrameClock {
public:
    static constexpr double DefaultFrameSeconds = 1.0 / 60.0;

    SteppedLoop() : _loop(*this) { Async::PlayerLoop::SetCurrent(&_loop); }
    ~SteppedLoop() override {
        _loop.Shutdown();
        Async::PlayerLoop::SetCurrent(nullptr);
    }
    SteppedLoop(const SteppedLoop&) = delete;
    SteppedLoop& operator=(const SteppedLoop&) = delete;

    double Time() const override { return _time; }
    double UnscaledTime() const override { return _unscaled; }
    double RealtimeSinceStartup() const override { return _real; }
    long long FrameCount() const override { return _frame; }

    double TimeScale = 1.0;

    // One frame: the clock advances, then every point of the frame runs in order.
    void Step(double deltaSeconds = DefaultFrameSeconds) {
        ++_frame;
        _time += deltaSeconds * TimeScale;
        _unscaled += deltaSeconds;
        _real += deltaSeconds;
        for (Async::PlayerLoopTiming timing : Async::AllPlayerLoopTimings) _loop.RunTiming(timing);
    }
    void Steps(int count, double deltaSeconds = DefaultFrameSeconds) {
        for (int i = 0; i < count; ++i) Step(deltaSeconds);
    }
    // Whether the condition held within maxFrames frames (checked before each).
    bool StepUntil(const std::function<bool()>& condition, int maxFrames, double deltaSeconds = DefaultFrameSeconds) {
        return StepFramesUntil([this, deltaSeconds] { Step(deltaSeconds); }, condition, maxFrames);
    }
    // Until work on other threads makes the condition hold; see PumpFramesUntil.
    bool PumpUntil(const std::function<bool()>& condition, double deltaSeconds = DefaultFrameSeconds) {
        return PumpFramesUntil([this, deltaSeconds] { Step(deltaSeconds); }, condition);
    }

    Async::PlayerLoop& Loop() { return _loop; }

private:
    double _time = 0, _unscaled = 0, _real = 0;
    long long _frame = 0;
    Async::PlayerLoop _loop;
};

}  // namespace Platform::Testing
