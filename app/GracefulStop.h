#pragma once

#include <atomic>
#include <optional>

#include "Platform/Engine/Fwd.h"

namespace App {

// Turns the operating system's requests to stop (a signal) into a quit the game may hold
// for a while, so that what only lives in memory (the records the autosave would write)
// is written first:
//   inputs: Request() from a signal handler, any number of times; Poll() once a frame on
//           the main thread;
//   state:  the requests seen so far and, once the first was seen, the real time by which
//           the program must have ended;
//   output: the first request asks the application to quit (its wants-to-quit handlers
//           may hold it, and ask again once done); a second request, or the grace time
//           running out, stops the engine at the end of that frame whatever the handlers
//           say.
class GracefulStop {
public:
    explicit GracefulStop(double graceSeconds) : _graceSeconds(graceSeconds) {}

    // Async-signal-safe: one atomic increment.
    void Request() noexcept { _requests.fetch_add(1, std::memory_order_relaxed); }

    // False once the engine has quit or its loop shuts down (nothing is left to do).
    bool Poll(Platform::Engine::Engine& engine);

private:
    double _graceSeconds;
    std::atomic<int> _requests{0};
    int _seen = 0;
    std::optional<double> _deadline;
};

}  // namespace App
