#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/EngineEnums.h"
#include "game/startup/api/Settings/GradeRange.h"
#include "game/startup/api/StartupEnums.h"

namespace Game::Startup {

// A setter's token. Absent is not the same as an empty token: without one the hub makes
// its own, which the next change of the same setting (or a game state other than
// GameReady) cancels; a given token is handed to the listeners as it is.
using OptionalCancellationToken = std::optional<Platform::Async::CancellationToken>;

// The settings hub. Every setter compares first; only a real change is stored and
// announced with one GameSettingChangedEventArgs, and its task completes when every
// asynchronous listener of that announcement has completed (failing with a listener's
// failure; the new value stays stored). Setters run their compare, store and publish
// before their first wait, so two setters started one after the other see each other's
// values. Nothing is validated: volumes are not clamped, ranges and flags are taken as
// they are. Main thread only.
class IGameSettings {
public:
    virtual ~IGameSettings() = default;

    virtual GradeRange TotalGradeRange() const = 0;
    virtual GradeRange SelectedGradeRange() const = 0;
    // Percent; read from the preference store at every call (20 when absent).
    virtual std::int32_t MusicVolume() const = 0;
    virtual std::int32_t SfxVolume() const = 0;
    virtual Game::Startup::CompletedBlocksFilterMode CompletedBlocksFilterMode() const = 0;
    virtual bool HighlightCompletedBlocks() const = 0;
    virtual std::string StackSearchText() const = 0;
    virtual Game::Startup::GameViewMode GameViewMode() const = 0;
    virtual Game::Startup::StreakVFXTypes StreakVFXTypes() const = 0;
    virtual bool TestingMode() const = 0;
    virtual bool ForceShowFPS() const = 0;
    virtual bool DisableEnergyConsumption() const = 0;
    virtual bool EnableFog() const = 0;
    virtual Platform::Engine::Color FogColor() const = 0;
    virtual float FogDensity() const = 0;
    virtual float FogStartDistance() const = 0;
    virtual float FogEndDistance() const = 0;
    virtual Platform::Engine::FogMode FogMode() const = 0;
    virtual float CameraDistance() const = 0;
    virtual std::int32_t VSyncCount() const = 0;
    virtual Game::Startup::EnvironmentFlags EnvironmentFlags() const = 0;
    virtual Game::Startup::UserInterfaceFlags UserInterfaceFlags() const = 0;
    virtual Game::Startup::EntityFlags EntityFlags() const = 0;
    virtual bool EnableOnScreenControlsForNonMobile() const = 0;

    virtual Platform::Async::Task<void> SetTotalGradeRange(
        GradeRange range, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    // forceChange announces even an unchanged range; markAsDefault makes it the range
    // ResetAsync goes back to.
    virtual Platform::Async::Task<void> SetSelectedGradeRange(
        GradeRange range, bool forceChange, bool markAsDefault,
        OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    virtual Platform::Async::Task<void> SetCompletedBlocksFilterMode(
        Game::Startup::CompletedBlocksFilterMode value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    virtual Platform::Async::Task<void> SetHighlightCompletedBlocks(
        bool value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    // Written to the preference store at once; the platform saves the store.
    virtual Platform::Async::Task<void> SetSFXVolume(std::int32_t value,
                                                     OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    virtual Platform::Async::Task<void> SetMusicVolume(std::int32_t value,
                                                       OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    // False when the value was already set (nothing announced), true once the
    // announcement has completed.
    virtual Platform::Async::Task<bool> SetGameViewModeAsync(
        Game::Startup::GameViewMode value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    virtual Platform::Async::Task<bool> SetStreakVFXTypes(
        Game::Startup::StreakVFXTypes value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    // Both volumes back to 20, then the selected grade range back to its default, each
    // step awaited and announced only when it changes something. A given token that is
    // cancelled stops it between the steps with OperationCanceledException.
    virtual Platform::Async::Task<void> ResetAsync(OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    // A text that differs from the current one only in letter case is no change.
    virtual Platform::Async::Task<void> SetStackSearchAsync(
        std::string value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    virtual Platform::Async::Task<void> SetTestingModeAsync(
        bool value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    virtual Platform::Async::Task<void> SetForceShowFPSAsync(
        bool value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    virtual Platform::Async::Task<void> SetDisableEnergyConsumptionAsync(
        bool value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    virtual Platform::Async::Task<void> SetEnableFogAsync(
        bool value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    // Unchanged while the squared distance of the four channels stays below 1e-10.
    virtual Platform::Async::Task<void> SetFogColorAsync(
        Platform::Engine::Color value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    // The four distances and the density are unchanged while Mathf::Approximately holds.
    virtual Platform::Async::Task<void> SetFogDensityAsync(
        float value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    virtual Platform::Async::Task<void> SetFogStartDistanceAsync(
        float value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    virtual Platform::Async::Task<void> SetFogEndDistanceAsync(
        float value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    virtual Platform::Async::Task<void> SetFogModeAsync(Platform::Engine::FogMode value,
                                                        OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    virtual Platform::Async::Task<void> SetCameraDistanceAsync(
        float value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    // Compared with the engine's current count, not with VSyncCount(); the hub does not
    // change the engine's count itself (the graphics listener applies it).
    virtual Platform::Async::Task<void> SetVSyncCountAsync(
        std::int32_t value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    virtual Platform::Async::Task<void> SetEnvironmentFlagsAsync(
        Game::Startup::EnvironmentFlags value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    // Announced as GameSetting::UserInterfaceVisibilityFlags.
    virtual Platform::Async::Task<void> SetUserInterfaceFlagsAsync(
        Game::Startup::UserInterfaceFlags value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    virtual Platform::Async::Task<void> SetEntityFlagsAsync(
        Game::Startup::EntityFlags value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;
    virtual Platform::Async::Task<void> SetEnableOnScreenControlsForNonMobileAsync(
        bool value, OptionalCancellationToken cancellationToken = std::nullopt) = 0;

    // The volume a sound of this kind plays at, in percent: the music volume for
    // background music, the effects volume for every other kind. Audio components
    // multiply their own volume by this divided by 100.
    float GetVolume(AudioType audioType) const {
        const std::int32_t volume = audioType == AudioType::BackgroundMusic ? MusicVolume() : SfxVolume();
        return static_cast<float>(volume);
    }
};

}  // namespace Game::Startup
