#pragma once

namespace Game::Startup {

// Names the setting a GameSettingChangedEventArgs announces. The values are fixed
// (listeners compare them by number) and do not follow the order of the hub's
// properties. EnableMcqChestGuideArrow, CameraYawSpeed and CameraPitchSpeed have no
// property in the hub and are never announced.
// A scoped enumerator cannot shadow the type GameViewMode, but g++ 12 says it does when
// that type was declared first; the names are the wire's, so the warning is silenced here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class GameSetting {
    TotalGradeRange = 0,
    SelectedGradeRange = 1,
    SfxVolume = 2,
    MusicVolume = 3,
    CompletedBlocksFilterMode = 4,
    HighlightCompletedBlocks = 5,
    GameViewMode = 6,
    StreakVFXTypes = 7,
    StackSearchText = 8,
    TestingMode = 9,
    ForceShowFPS = 10,
    EnableMcqChestGuideArrow = 11,
    DisableEnergyConsumption = 12,
    CameraDistance = 13,
    EnableFog = 14,
    FogColor = 15,
    FogDensity = 16,
    FogStartDistance = 17,
    FogEndDistance = 18,
    FogMode = 19,
    VSyncCount = 20,
    CameraYawSpeed = 21,
    CameraPitchSpeed = 22,
    EnvironmentFlags = 23,
    EntityFlags = 24,
    // Announced by SetUserInterfaceFlagsAsync: the property is named UserInterfaceFlags.
    UserInterfaceVisibilityFlags = 25,
    EnableOnScreenControlsForNonMobile = 26,
};
#pragma GCC diagnostic pop

}  // namespace Game::Startup
