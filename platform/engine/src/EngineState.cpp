/*
 * Builds an engine's state from its options and fills the gaps with defaults: a system clock, a
 * matching sleeper and a starting frame rate. Raw pointers name the clock and sleeper in use; the
 * owned pointers are set only for those made here.
 */
#include "EngineState.h"

#include "Platform/Engine/Clock.h"

namespace Platform::Engine {

namespace {

bool IsMobile(RuntimePlatform platform) {
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

double StartingFrameRate(const EngineOptions& options) {
    if (options.TargetFrameRate) return *options.TargetFrameRate;
    return IsMobile(options.Platform) ? options.MobileFrameRate : options.DesktopFrameRate;
}

// An empty result means that neither path was given.
std::filesystem::path PreferencesFile(const EngineOptions& options) {
    if (!options.PreferencesPath.empty()) return options.PreferencesPath;
    if (!options.PersistentDataPath.empty()) return options.PersistentDataPath / "playerprefs.json";
    return {};
}

}  // namespace

// The members declared after options read the member, since the parameter has been moved from by
// then.
EngineState::EngineState(EngineOptions engineOptions)
    : options(std::move(engineOptions)),
      fixedDeltaTime(options.FixedDeltaTime),
      targetFrameRate(StartingFrameRate(options)),
      preferences(std::make_unique<PreferencesStore>(PreferencesFile(options))) {
    if (options.Clock) {
        clock = options.Clock;
    } else {
        ownedClock = std::make_unique<SystemClock>();
        clock = ownedClock.get();
    }
    if (options.Sleeper) {
        // A stepped clock gets a sleeper that advances it, because blocking the thread would not
        // move its time.
        sleeper = options.Sleeper;
    } else if (auto* stepped = dynamic_cast<SteppedClock*>(clock)) {
        ownedSleeper = std::make_unique<SteppedSleeper>(*stepped);
        sleeper = ownedSleeper.get();
    } else {
        ownedSleeper = std::make_unique<ThreadSleeper>();
        sleeper = ownedSleeper.get();
    }
    // The pacer reads the clock as it is built, so both pointers must be set by now.
    pacer = std::make_unique<FramePacer>(*clock, *sleeper);
    rendering.screenWidth = options.ScreenWidth;
    rendering.screenHeight = options.ScreenHeight;
    startReading = clock->Now();
    lastReading = startReading;
}

}  // namespace Platform::Engine
