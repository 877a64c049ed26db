#pragma once

#include "Platform/Async/PlayerLoopTiming.h"

namespace Platform::Input {

// The input system's thresholds and pacing.
struct InputSettings {
    // A button (or an interaction without a press point of its own) is pressed from here.
    float DefaultButtonPressPoint = 0.5f;
    // Released again below this fraction of the press point, so a trigger held near the
    // point does not chatter.
    float ButtonReleaseThreshold = 0.75f;
    // "AxisDeadzone" and "StickDeadzone" without parameters: below min counts as rest,
    // above max as full.
    float DefaultDeadzoneMin = 0.125f;
    float DefaultDeadzoneMax = 0.925f;
    // Events beyond this many in one update wait for the next (a flood of motion events
    // must not stall a frame).
    int MaxEventsPerUpdate = 1024;
    // Run Update at UpdateTiming on the frame loop that is current when the system is
    // made; off, the owner calls Update itself.
    bool UpdateEachFrame = true;
    Async::PlayerLoopTiming UpdateTiming = Async::PlayerLoopTiming::PreUpdate;
};

}  // namespace Platform::Input
