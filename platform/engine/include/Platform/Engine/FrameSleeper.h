#pragma once

#include "Platform/Engine/Fwd.h"

namespace Platform::Engine {

// How the frame pacer waits out the rest of a frame: on the real clock the thread
// sleeps; on a stepped clock time is moved on instead, so that pacing is tested frame
// by frame without waiting.
class IFrameSleeper {
public:
    virtual ~IFrameSleeper() = default;
    virtual void Sleep(double seconds) = 0;
};

// Sleeps the calling thread.
class ThreadSleeper final : public IFrameSleeper {
public:
    void Sleep(double seconds) override;
};

// Advances a SteppedClock by the time it is asked to sleep.
class SteppedSleeper final : public IFrameSleeper {
public:
    explicit SteppedSleeper(SteppedClock& clock) : _clock(clock) {}
    void Sleep(double seconds) override;

private:
    SteppedClock& _clock;
};

}  // namespace Platform::Engine
