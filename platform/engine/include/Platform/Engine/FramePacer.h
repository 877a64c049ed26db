#pragma once

#include "Platform/Engine/Fwd.h"

namespace Platform::Engine {

// Keeps a frame loop to a rate by sleeping out what is left of each frame's time. A
// loop whose swap waits for the display's refresh sleeps little or nothing; one whose
// swap returns at once (vertical sync off, or ignored by the driver) sleeps the rest.
//
// inputs: the clock's reading at each frame's end and the rate asked for that frame;
// state:  when the last frame was due to end;
// output: a sleep until one frame's time after that, so the rate holds without drift
//         however long each sleep overran; a frame that ends later than it was due
//         starts the schedule again from now, so no frames are rushed to catch up.
class FramePacer {
public:
    FramePacer(const IClock& clock, IFrameSleeper& sleeper);

    // Ends a frame at framesPerSecond (0 or less: at once, with no sleep); the
    // seconds it slept.
    double EndFrame(double framesPerSecond);

private:
    const IClock& _clock;
    IFrameSleeper& _sleeper;
    // When the last frame was due to end; at first, when the pacer was made.
    double _lastDue;
};

}  // namespace Platform::Engine
