#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace Platform::Testing {

// Inputs: a step that runs one frame, a condition, and at most maxFrames frames.
// The condition is checked before every frame, so one that already holds costs none.
// Returns whether it held within the bound.
template <typename StepFrame>
bool StepFramesUntil(StepFrame&& step, const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) return true;
        step();
    }
    return condition();
}

// Long enough for any exchange on 127.0.0.1 under the sanitizers; it only keeps a broken
// build from hanging the suite.
inline constexpr std::chrono::seconds PumpGuard{30};

// For work that completes on other threads (sockets, the thread pool) and hands its
// result to the frame loop: steps frames, yielding between them, until the condition
// holds. No frame count can bound that, so a wall-clock guard does; nothing here
// measures time. Returns false when the guard ran out.
template <typename StepFrame>
bool PumpFramesUntil(StepFrame&& step, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + PumpGuard;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::yield();
    }
    return true;
}

}  // namespace Platform::Testing
