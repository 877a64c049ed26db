/*
 * Gives static access to the state of the running engine: start options, focus and pause flags,
 * target frame rate, quit request and deep link. The getters read EngineState afresh at each call,
 * and the On methods connect handlers to its events. The Raise methods for focus, pause and links
 * store the new value before they call the handlers, so a handler that asks the matching getter
 * gets the new answer.
 */
#include "Platform/Engine/Application.h"

#include "EngineAccess.h"
#include "Platform/Log/Debug.h"

namespace Platform::Engine {

namespace {

EngineState& State() { return EngineAccess::RequireState(); }

// One handler's failure is logged and does not keep the others from running.
template <class Event, class... Args>
void Raise(Event& event, const Args&... args) {
    event.ForEach([&](const auto& handler) {
        try {
            // The arguments are passed on as const references, so an earlier handler can't move a
            // value away from a later one.
            handler(args...);
        } catch (...) {
            Log::Debug::LogException(std::current_exception());
        }
    });
}

}  // namespace

// Asks through TryCurrent, so that having no running engine is an answer here and not an unmet
// requirement as in the other queries.
bool Application::IsPlaying() { return Engine::TryCurrent() != nullptr; }
bool Application::IsBatchMode() { return State().options.BatchMode; }
bool Application::IsEditor() { return State().options.IsEditor; }
RuntimePlatform Application::GetPlatform() { return State().options.Platform; }
std::string Application::Version() { return State().options.Version; }
const std::vector<std::string>& Application::CommandLineArgs() { return State().options.CommandLine; }
std::string Application::StreamingAssetsPath() { return State().options.StreamingAssetsPath.string(); }
std::string Application::PersistentDataPath() { return State().options.PersistentDataPath.string(); }
// Falls back to the persistent path when no shared path was given.
std::string Application::SharedDataPath() {
    const auto& options = State().options;
    return (options.SharedDataPath.empty() ? options.PersistentDataPath : options.SharedDataPath).string();
}
std::string Application::AbsoluteURL() { return State().absoluteUrl; }
bool Application::IsFocused() { return State().focused; }
bool Application::IsPaused() { return State().paused; }
double Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(double framesPerSecond) { State().targetFrameRate = framesPerSecond; }

// Only records the request. Until the quit has completed, a later call replaces the exit code, so
// Quit(0) followed by Quit(3) leaves 3; after that, calls change nothing.
void Application::Quit(int exitCode) {
    EngineState& state = State();
    if (state.quitCompleted) return;
    state.quitRequested = true;
    state.exitCode = exitCode;
}

bool Application::IsQuitRequested() { return State().quitRequested; }
int Application::ExitCode() { return State().exitCode; }

EventConnection Application::OnFocusChanged(std::function<void(bool)> handler) {
    return State().focusChanged.Connect(std::move(handler));
}
EventConnection Application::OnPauseChanged(std::function<void(bool)> handler) {
    return State().pauseChanged.Connect(std::move(handler));
}
EventConnection Application::OnQuitting(std::function<void()> handler) {
    return State().quitting.Connect(std::move(handler));
}
EventConnection Application::OnWantsToQuit(std::function<bool()> handler) {
    return State().wantsToQuit.Connect(std::move(handler));
}
EventConnection Application::OnDeepLinkActivated(std::function<void(const std::string&)> handler) {
    return State().deepLinkActivated.Connect(std::move(handler));
}

// Doesn't compare with the old value: the handlers are called even if the focus is the same as
// before.
void Application::RaiseFocusChanged(bool focused) {
    EngineState& state = State();
    state.focused = focused;
    Raise(state.focusChanged, focused);
}

void Application::RaisePauseChanged(bool paused) {
    EngineState& state = State();
    state.paused = paused;
    Raise(state.pauseChanged, paused);
}

void Application::RaiseDeepLinkActivated(std::string url) {
    EngineState& state = State();
    state.absoluteUrl = std::move(url);
    const std::string link = state.absoluteUrl;  // a handler may raise another link meanwhile
    Raise(state.deepLinkActivated, link);
}

}  // namespace Platform::Engine
