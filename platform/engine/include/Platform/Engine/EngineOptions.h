#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/PlayerLoopOptions.h"
#include "Platform/Engine/EngineEnums.h"
#include "Platform/Engine/Fwd.h"

namespace Platform::Engine {

// What the program tells the engine at start-up.
struct EngineOptions {
    // argv as given, argv[0] included.
    std::vector<std::string> CommandLine;
    bool BatchMode = false;
    bool IsEditor = false;
    RuntimePlatform Platform = RuntimePlatform::LinuxPlayer;
    std::filesystem::path StreamingAssetsPath;
    std::filesystem::path PersistentDataPath;
    // The data folder every run of this machine shares (a server and its players, each
    // player's profile); empty: PersistentDataPath.
    std::filesystem::path SharedDataPath;
    // Empty: PersistentDataPath / "playerprefs.json"; with both empty the preferences
    // live in memory only.
    std::filesystem::path PreferencesPath;
    std::string Version = "1.0.0";
    // Frames per second that Run() and a window keep at start (Application::
    // SetTargetFrameRate changes it); 0 or less runs as fast as it can. Unset: the
    // platform's rate below.
    std::optional<double> TargetFrameRate;
    // The frame budget when none is configured: a desktop or server keeps 60 frames a
    // second; a phone 30, to spare its battery and its heat.
    double DesktopFrameRate = 60;
    double MobileFrameRate = 30;
    // The screen in pixels until a renderer (or a test) sets it: cameras take their
    // aspect and pixel rectangles from it. Headless, a common desktop size.
    int ScreenWidth = 1920;
    int ScreenHeight = 1080;
    double FixedDeltaTime = 0.02;
    // A frame never advances game time by more than this (a stall, a breakpoint).
    double MaximumDeltaTime = 1.0 / 3;
    // Borrowed; null: a SystemClock the engine owns. A SteppedClock lets Step(delta) drive it.
    IClock* Clock = nullptr;
    // How the frame pacer waits; borrowed. Null: the thread sleeps, or, with a
    // SteppedClock, that clock is advanced by the time it would sleep.
    IFrameSleeper* Sleeper = nullptr;
    // The frame loop's thread pool, and how long the engine's teardown waits for the
    // clean-up work on it (real time of Clock, from the start of the teardown).
    Async::PlayerLoopOptions Loop;
};

}  // namespace Platform::Engine
