#pragma once

namespace Platform::Engine {

// Time of the current engine, read per frame, in single precision; the AsDouble forms
// keep the full value. Needs a running engine (std::logic_error).
class Time {
public:
    // Scaled game time at the start of this frame.
    static float GameTime();
    static double GameTimeAsDouble();
    // Game time ignoring the time scale.
    static float UnscaledTime();
    static double UnscaledTimeAsDouble();
    // Real seconds since the engine started, read now (also between frames, unclamped).
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupAsDouble();
    // The scaled delta of this frame; inside a fixed step it is FixedDeltaTime.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    // Must be above 0 (logged and ignored otherwise).
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    // 0 stops scaled time; negative values are logged and ignored.
    static void SetTimeScale(float scale);
    // Frames begun so far: 1 during the first frame.
    static int FrameCount();
};

}  // namespace Platform::Engine
