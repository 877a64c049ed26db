/*
 * Turns counted stop requests into an orderly quit, polled at the end of a frame. The first
 * request starts a quit and sets a deadline; a newer one, or the deadline passing, stops the
 * engine directly.
 */
#include "app/GracefulStop.h"

#include <fmt/format.h>

#include "Platform/Async/PlayerLoop.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Time.h"
#include "Platform/Log/Debug.h"

namespace App {

using Platform::Engine::Application;
using Platform::Log::Debug;

bool GracefulStop::Poll(Platform::Engine::Engine& engine) {
    if (engine.HasQuit() || engine.Loop().IsShuttingDown()) return false;
    const int requests = _requests.load(std::memory_order_relaxed);
    const double now = Platform::Engine::Time::RealtimeSinceStartupAsDouble();
    if (requests != _seen) {
        const bool first = _seen == 0;
        _seen = requests;
        if (first) {
            Debug::Log(
                fmt::format("Stop requested: the program ends once its data is saved, within {} s", _graceSeconds));
            // With a grace of 5 s and a request seen at 12.0, the first poll at 17.0 or later
            // forces the stop.
            _deadline = now + _graceSeconds;
            Application::Quit(Application::ExitCode());
        } else {
            Debug::LogWarning("Stop requested again: the program ends now");
            _deadline.reset();
            engine.RequestStop();
        }
    } else if (_deadline && now >= *_deadline) {
        Debug::LogError(
            fmt::format("The program did not end within {} s of the stop request: it ends now", _graceSeconds));
        // Cleared so that a further poll does not log and stop again.
        _deadline.reset();
        engine.RequestStop();
    }
    return true;
}

}  // namespace App
