#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSetting.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/api/TowerEventArgs.h"

namespace Game::Startup {

// The one in-memory hub of the settings (a singleton of the root scope). Only the two
// volumes outlive a run, in the preference store; everything else starts each run from
// the code defaults and GameSettingsInitialConfig.
//
// Publication: each announcement made without a caller's token gets a fresh source,
// kept per setting; the next announcement of the same setting cancels the previous
// source (whether or not that one brings its own token), so listeners still working on
// an older change of a setting learn that it is stale. Changes of different settings
// never cancel each other. A game state other than GameReady, and Dispose, cancel every
// source kept; the entries stay until replaced.
class GameSettings final : public IGameSettings, public Platform::Di::IDisposable {
public:
    static constexpr const char* BackgroundMusicVolumePrefKey = "BackgroundMusicVolume";
    static constexpr const char* SoundEffectsVolumePrefKey = "SfxVolume";
    // What a volume reads as before the player ever chose one, and what ResetAsync restores.
    static constexpr std::int32_t DefaultVolume = 20;

    explicit GameSettings(Platform::Di::IObjectResolver& resolver);
    ~GameSettings() override;
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    GradeRange TotalGradeRange() const override { return _totalGradeRange; }
    GradeRange SelectedGradeRange() const override { return _selectedGradeRange; }
    std::int32_t MusicVolume() const override;
    std::int32_t SfxVolume() const override;
    Game::Startup::CompletedBlocksFilterMode CompletedBlocksFilterMode() const override {
        return _completedBlocksFilterMode;
    }
    bool HighlightCompletedBlocks() const override { return _highlightCompletedBlocks; }
    std::string StackSearchText() const override { return _stackSearchText; }
    Game::Startup::GameViewMode GameViewMode() const override { return _gameViewMode; }
    Game::Startup::StreakVFXTypes StreakVFXTypes() const override { return _streakVFXTypes; }
    bool TestingMode() const override { return _testingMode; }
    bool ForceShowFPS() const override { return _forceShowFPS; }
    bool DisableEnergyConsumption() const override { return _disableEnergyConsumption; }
    bool EnableFog() const override { return _enableFog; }
    Platform::Engine::Color FogColor() const override { return _fogColor; }
    float FogDensity() const override { return _fogDensity; }
    float FogStartDistance() const override { return _fogStartDistance; }
    float FogEndDistance() const override { return _fogEndDistance; }
    Platform::Engine::FogMode FogMode() const override { return _fogMode; }
    float CameraDistance() const override { return _cameraDistance; }
    std::int32_t VSyncCount() const override { return _vSyncCount; }
    Game::Startup::EnvironmentFlags EnvironmentFlags() const override { return _environmentFlags; }
    Game::Startup::UserInterfaceFlags UserInterfaceFlags() const override { return _userInterfaceFlags; }
    Game::Startup::EntityFlags EntityFlags() const override { return _entityFlags; }
    bool EnableOnScreenControlsForNonMobile() const override { return _enableOnScreenControlsForNonMobile; }

    Platform::Async::Task<void> SetTotalGradeRange(GradeRange range,
                                                   OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetSelectedGradeRange(GradeRange range, bool forceChange, bool markAsDefault,
                                                      OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetCompletedBlocksFilterMode(Game::Startup::CompletedBlocksFilterMode value,
                                                             OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetHighlightCompletedBlocks(bool value,
                                                            OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetSFXVolume(std::int32_t value, OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetMusicVolume(std::int32_t value,
                                               OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<bool> SetGameViewModeAsync(Game::Startup::GameViewMode value,
                                                     OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<bool> SetStreakVFXTypes(Game::Startup::StreakVFXTypes value,
                                                  OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> ResetAsync(OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetStackSearchAsync(std::string value,
                                                    OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetTestingModeAsync(bool value, OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetForceShowFPSAsync(bool value, OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetDisableEnergyConsumptionAsync(bool value,
                                                                 OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetEnableFogAsync(bool value, OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetFogColorAsync(Platform::Engine::Color value,
                                                 OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetFogDensityAsync(float value, OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetFogStartDistanceAsync(float value,
                                                         OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetFogEndDistanceAsync(float value,
                                                       OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetFogModeAsync(Platform::Engine::FogMode value,
                                                OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetCameraDistanceAsync(float value,
                                                       OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetVSyncCountAsync(std::int32_t value,
                                                   OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetEnvironmentFlagsAsync(Game::Startup::EnvironmentFlags value,
                                                         OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetUserInterfaceFlagsAsync(Game::Startup::UserInterfaceFlags value,
                                                           OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetEntityFlagsAsync(Game::Startup::EntityFlags value,
                                                    OptionalCancellationToken cancellationToken) override;
    Platform::Async::Task<void> SetEnableOnScreenControlsForNonMobileAsync(
        bool value, OptionalCancellationToken cancellationToken) override;

    // Cancels every kept source; one that fails to cancel is logged and the others are
    // still cancelled. The subscriptions stay until destruction.
    void Dispose() override;

private:
    // The setter rule: compare with `equal`, and only on a change store and announce.
    template <typename T, typename Equal>
    Platform::Async::Task<void> SetAndNotify(T& field, T value, GameSetting gameSetting, Equal equal,
                                             OptionalCancellationToken cancellationToken);
    // Stores nothing: cancels the setting's previous source, then publishes with the
    // caller's token or a fresh kept source's.
    Platform::Async::Task<void> NotifyPropertyChanged(GameSetting gameSetting,
                                                      OptionalCancellationToken customCancellationToken);
    Platform::Async::Task<void> SetVolume(const char* prefKey, GameSetting gameSetting, std::int32_t value,
                                          OptionalCancellationToken cancellationToken);
    void OnGameLoadStateChanged(const Game::Startup::GameLoadStateChangeEventArgs& args);
    void OnTowerStatusChanged(const Game::Tower::TowerStatusChangedEventArgs& args);

    GradeRange _totalGradeRange;
    GradeRange _selectedGradeRange;
    GradeRange _defaultSelectedGradeRange;
    Game::Startup::CompletedBlocksFilterMode _completedBlocksFilterMode =
        Game::Startup::CompletedBlocksFilterMode::LastWeek;
    bool _highlightCompletedBlocks = true;
    std::string _stackSearchText;
    Game::Startup::GameViewMode _gameViewMode = Game::Startup::GameViewMode::Roaming;
    Game::Startup::StreakVFXTypes _streakVFXTypes = Game::Startup::StreakVFXTypes::None;
    bool _testingMode = false;
    bool _forceShowFPS = false;
    bool _disableEnergyConsumption = false;
    bool _enableFog = false;
    Platform::Engine::Color _fogColor;
    float _fogDensity = 0.0f;
    float _fogStartDistance = 0.0f;
    float _fogEndDistance = 0.0f;
    Platform::Engine::FogMode _fogMode = Platform::Engine::FogMode::Linear;
    float _cameraDistance = 0.0f;
    std::int32_t _vSyncCount = 0;
    Game::Startup::EnvironmentFlags _environmentFlags = Game::Startup::EnvironmentFlags::None;
    Game::Startup::UserInterfaceFlags _userInterfaceFlags = Game::Startup::UserInterfaceFlags::None;
    Game::Startup::EntityFlags _entityFlags = Game::Startup::EntityFlags::None;
    bool _enableOnScreenControlsForNonMobile = false;

    std::shared_ptr<Platform::Bus::IAsyncPublisher<GameSettingChangedEventArgs>> _publisher;
    std::shared_ptr<GameSettingsInitialConfig> _initialConfig;
    // Shared so that a source being cancelled survives a listener that, from a
    // cancellation callback, makes the next change of the same setting.
    std::map<GameSetting, std::shared_ptr<Platform::Async::CancellationTokenSource>> _publicationSources;
    Platform::Bus::SubscriptionBag _subscriptions;
};

}  // namespace Game::Startup
