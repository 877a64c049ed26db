#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/EngineEnums.h"
#include "Platform/Engine/EventConnection.h"

namespace Platform::Engine {

// The program as the engine sees it, over the current engine (std::logic_error
// without one, except IsPlaying). Handlers run on the main thread in connection
// order; an exception from one is logged and the others still run.
class Application {
public:
    // An engine is running.
    static bool IsPlaying();
    static bool IsBatchMode();
    static bool IsEditor();
    static RuntimePlatform GetPlatform();
    static std::string Version();
    // argv including argv[0].
    static const std::vector<std::string>& CommandLineArgs();
    static std::string StreamingAssetsPath();
    static std::string PersistentDataPath();
    // What every run of this machine shares, where this run's own folder is a server's or
    // a profile's below it.
    static std::string SharedDataPath();
    // The last deep link the program was activated with, empty before any.
    static std::string AbsoluteURL();
    static bool IsFocused();
    static bool IsPaused();
    // Frames per second that Run() and a window pace to, from the next frame on; 0 or
    // less runs as fast as it can. Starts as EngineOptions::TargetFrameRate, or without
    // one at the platform's frame budget (60, 30 on a phone).
    static double TargetFrameRate();
    static void SetTargetFrameRate(double framesPerSecond);

    // Asks to quit at the end of this frame (see Engine); the last call's code wins.
    static void Quit(int exitCode = 0);
    // Asked and not cancelled (stays true once the quit completed).
    static bool IsQuitRequested();
    static int ExitCode();

    static EventConnection OnFocusChanged(std::function<void(bool)> handler);
    static EventConnection OnPauseChanged(std::function<void(bool)> handler);
    static EventConnection OnQuitting(std::function<void()> handler);
    // Returning false cancels the quit; every handler is asked even after a false.
    static EventConnection OnWantsToQuit(std::function<bool()> handler);
    static EventConnection OnDeepLinkActivated(std::function<void(const std::string&)> handler);

    // The host's side: what the operating system reports.
    static void RaiseFocusChanged(bool focused);
    static void RaisePauseChanged(bool paused);
    // Sets AbsoluteURL, then notifies.
    static void RaiseDeepLinkActivated(std::string url);
};

}  // namespace Platform::Engine
