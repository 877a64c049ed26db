/*
 * Rests between frames, either by blocking the thread or by advancing a stepped clock; zero,
 * negative and NaN durations do nothing.
 */
#include "Platform/Engine/FrameSleeper.h"

#include <chrono>
#include <thread>

#include "Platform/Engine/Clock.h"

namespace Platform::Engine {

void ThreadSleeper::Sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void SteppedSleeper::Sleep(double seconds) {
    if (seconds > 0) _clock.Advance(seconds);
}

}  // namespace Platform::Engine
