#include "EngineState.h"

#include "Platform/Engine/Clock.h"

namespace Platform::Engine {

namespace {

std::filesystem::path PreferencesFile(const EngineOptions& options) {
    if (!options.PreferencesPath.empty()) return options.PreferencesPath;
    if (!options.PersistentDataPath.empty()) return options.PersistentDataPath / "playerprefs.json";
    return {};
}

}  // namespace

EngineState::EngineState(EngineOptions engineOptions)
    : options(std::move(engineOptions)),
      fixedDeltaTime(options.FixedDeltaTime),
      targetFrameRate(options.TargetFrameRate),
      preferences(std::make_unique<PreferencesStore>(PreferencesFile(options))) {
    if (options.Clock) {
        clock = options.Clock;
    } else {
        ownedClock = std::make_unique<SystemClock>();
        clock = ownedClock.get();
    }
    rendering.screenWidth = options.ScreenWidth;
    rendering.screenHeight = options.ScreenHeight;
    startReading = clock->Now();
    lastReading = startReading;
}

}  // namespace Platform::Engine
