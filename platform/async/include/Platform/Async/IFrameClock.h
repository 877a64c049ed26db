#pragma once

namespace Platform::Async {

// What the frame-bound waits read of the engine's time. The engine implements it;
// tests drive it by hand.
class IFrameClock {
public:
    virtual ~IFrameClock() = default;
    virtual double Time() const = 0;                  // scaled game time of this frame, seconds
    virtual double UnscaledTime() const = 0;          // game time ignoring the time scale
    virtual double RealtimeSinceStartup() const = 0;  // real time, also while paused
    virtual long long FrameCount() const = 0;
};

}  // namespace Platform::Async
