/*
 * Holds the game settings and publishes a message when one of them effectively changes. A setter
 * compares first, stores second and publishes last, so a listener that reads the setting back
 * finds the new value. Most values live in fields filled from the initial configuration, while the
 * two volumes live in PlayerPrefs. NotifyPropertyChanged keeps a cancellation source per setting
 * in _publicationSources, through which a newer change, a game load that is not ready, or Dispose
 * ends a running announcement.
 */
#include "game/startup/api/Settings/GameSettings.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/QualitySettings.h"
#include "Platform/Log/Debug.h"
#include "game/startup/api/Settings/InvariantCaseComparer.h"

namespace Game::Startup {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;

using SourcePtr = std::shared_ptr<CancellationTokenSource>;

// The comparisons of the setter rule.
constexpr auto ExactlyEqual = [](const auto& current, const auto& value) { return current == value; };
// Differences within the engine's tolerance count as no change and are not stored. The comparison
// is against the last stored value, so a slow drift is still announced once it adds up.
constexpr auto ApproximatelyEqual = [](float current, float value) {
    return Platform::Engine::Mathf::Approximately(value, current);
};
// The engine's colour equality: squared distance of the four channels below 1e-10.
constexpr auto ColorsEqual = [](const Platform::Engine::Color& current, const Platform::Engine::Color& value) {
    return value == current;
};
// A search text that the comparer calls equal leaves the stored spelling as it was and tells
// nobody.
constexpr auto TextsEqual = [](const std::string& current, const std::string& value) {
    return InvariantCaseComparer::Equals(value, current);
};

// An absent token means the caller cannot cancel, so there is nothing to check.
void ThrowIfCancellationRequested(const OptionalCancellationToken& cancellationToken) {
    if (cancellationToken) cancellationToken->ThrowIfCancellationRequested();
}

// The sources as they are now: cancelling one runs listeners' callbacks, which may make
// new changes and so touch the table.
std::vector<SourcePtr> SnapshotSources(const std::map<GameSetting, SourcePtr>& table) {
    std::vector<SourcePtr> sources;
    sources.reserve(table.size());
    // Copying the shared pointers also keeps a source alive if a callback replaces its entry in
    // the table during the loop.
    for (const auto& [setting, source] : table) sources.push_back(source);
    return sources;
}

}  // namespace

// The common path of the setters that are backed by a field. T is deduced from both the field and
// the value, so the two types must match exactly. It is a plain function, not a coroutine: the
// field has already changed when the task is returned, even if the caller never awaits it.
template <typename T, typename Equal>
Task<void> GameSettings::SetAndNotify(T& field, T value, GameSetting gameSetting, Equal equal,
                                      OptionalCancellationToken cancellationToken) {
    // An equal value returns before NotifyPropertyChanged, so it does not cancel an announcement
    // of the same setting that is still running.
    if (equal(field, value)) return Platform::Async::CompletedTask();
    field = std::move(value);
    return NotifyPropertyChanged(gameSetting, std::move(cancellationToken));
}

// Subscribes to the load and tower events, then copies the start values. Both handlers capture
// this, so the subscriptions must not outlive the object.
GameSettings::GameSettings(Platform::Di::IObjectResolver& resolver)
    : _publisher(resolver.Resolve<Platform::Bus::IAsyncPublisher<GameSettingChangedEventArgs>>()),
      _initialConfig(resolver.Resolve<GameSettingsInitialConfig>()) {
    auto gameLoadSubscriber =
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
    auto towerStatusSubscriber =
        resolver.Resolve<Platform::Bus::ISubscriber<Game::Tower::TowerStatusChangedEventArgs>>();
    _subscriptions.Add(gameLoadSubscriber->Subscribe(
        [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args, CancellationToken) {
            OnGameLoadStateChanged(*args);
            return Platform::Async::CompletedTask();
        }));
    _subscriptions.Add(towerStatusSubscriber->Subscribe(
        [this](const Game::Tower::TowerStatusChangedEventArgs& args) { OnTowerStatusChanged(args); }));

    // Written straight to the fields, not through the setters, so the start values are not
    // announced; listeners have to read them for themselves.
    const GameSettingsInitialConfig& config = *_initialConfig;
    _forceShowFPS = config.ShowFPS;
    _testingMode = config.TestingMode;
    _disableEnergyConsumption = config.DisableEnergyConsumption;
    _enableFog = config.EnableFog;
    _fogColor = config.FogColor;
    _fogDensity = config.FogDensity;
    _fogStartDistance = config.FogStartDistance;
    _fogEndDistance = config.FogEndDistance;
    _fogMode = config.FogMode;
    _cameraDistance = config.CameraDistance;
    _vSyncCount = config.VSyncCount;
    _enableOnScreenControlsForNonMobile = config.EnableOnScreenControlsForNonMobile;
}

GameSettings::~GameSettings() = default;

// Read from the preferences on each call, so there is no cached copy that could differ from the
// stored value.
std::int32_t GameSettings::MusicVolume() const {
    return Platform::Engine::PlayerPrefs::GetInt(BackgroundMusicVolumePrefKey, DefaultVolume);
}

std::int32_t GameSettings::SfxVolume() const {
    return Platform::Engine::PlayerPrefs::GetInt(SoundEffectsVolumePrefKey, DefaultVolume);
}

Task<void> GameSettings::SetTotalGradeRange(GradeRange range, OptionalCancellationToken cancellationToken) {
    return SetAndNotify(_totalGradeRange, range, GameSetting::TotalGradeRange, ExactlyEqual,
                        std::move(cancellationToken));
}

// With forceChange the range is announced even when it is the same, which makes listeners apply it
// again. The default for ResetAsync moves only when the call gets past the equality check: an
// equal range with markAsDefault but without forceChange leaves the default alone.
Task<void> GameSettings::SetSelectedGradeRange(GradeRange range, bool forceChange, bool markAsDefault,
                                               OptionalCancellationToken cancellationToken) {
    if (!forceChange && range == _selectedGradeRange) return Platform::Async::CompletedTask();
    if (markAsDefault) _defaultSelectedGradeRange = range;
    _selectedGradeRange = range;
    return NotifyPropertyChanged(GameSetting::SelectedGradeRange, std::move(cancellationToken));
}

Task<void> GameSettings::SetCompletedBlocksFilterMode(Game::Startup::CompletedBlocksFilterMode value,
                                                      OptionalCancellationToken cancellationToken) {
    return SetAndNotify(_completedBlocksFilterMode, value, GameSetting::CompletedBlocksFilterMode, ExactlyEqual,
                        std::move(cancellationToken));
}

Task<void> GameSettings::SetHighlightCompletedBlocks(bool value, OptionalCancellationToken cancellationToken) {
    return SetAndNotify(_highlightCompletedBlocks, value, GameSetting::HighlightCompletedBlocks, ExactlyEqual,
                        std::move(cancellationToken));
}

Task<void> GameSettings::SetSFXVolume(std::int32_t value, OptionalCancellationToken cancellationToken) {
    return SetVolume(SoundEffectsVolumePrefKey, GameSetting::SfxVolume, value, std::move(cancellationToken));
}

Task<void> GameSettings::SetMusicVolume(std::int32_t value, OptionalCancellationToken cancellationToken) {
    return SetVolume(BackgroundMusicVolumePrefKey, GameSetting::MusicVolume, value, std::move(cancellationToken));
}

// Shared by both volumes, which have no field: the preference itself is the value that is compared
// and replaced.
Task<void> GameSettings::SetVolume(const char* prefKey, GameSetting gameSetting, std::int32_t value,
                                   OptionalCancellationToken cancellationToken) {
    // A volume that was never saved reads as DefaultVolume, so setting DefaultVolume on a fresh
    // profile writes nothing and announces nothing. The fallback must stay the same as in the
    // getters, or this check would compare with a value that callers never saw.
    if (Platform::Engine::PlayerPrefs::GetInt(prefKey, DefaultVolume) == value) return Platform::Async::CompletedTask();
    Platform::Engine::PlayerPrefs::SetInt(prefKey, value);
    return NotifyPropertyChanged(gameSetting, std::move(cancellationToken));
}

// Tells the caller whether the mode changed. False comes without a publication; true comes only
// after the publication has completed. If the publication throws, the exception reaches the caller
// and the new mode stays in place.
Task<bool> GameSettings::SetGameViewModeAsync(Game::Startup::GameViewMode value,
                                              OptionalCancellationToken cancellationToken) {
    if (_gameViewMode == value) co_return false;
    _gameViewMode = value;
    Task<void> publication = NotifyPropertyChanged(GameSetting::GameViewMode, std::move(cancellationToken));
    co_await publication;
    co_return true;
}

// Follows the same rule as SetGameViewModeAsync: the new value is stored before the wait, so other
// code can read it while listeners are still working.
Task<bool> GameSettings::SetStreakVFXTypes(Game::Startup::StreakVFXTypes value,
                                           OptionalCancellationToken cancellationToken) {
    if (_streakVFXTypes == value) co_return false;
    _streakVFXTypes = value;
    Task<void> publication = NotifyPropertyChanged(GameSetting::StreakVFXTypes, std::move(cancellationToken));
    co_await publication;
    co_return true;
}

// Puts both volumes and the selected grade range back, one after the other, each waiting for the
// listeners of the one before. Settings that already have their default stay silent, and the other
// settings are not touched.
Task<void> GameSettings::ResetAsync(OptionalCancellationToken cancellationToken) {
    Task<void> soundEffects = SetSFXVolume(DefaultVolume, cancellationToken);
    co_await soundEffects;
    // Checked between the steps so that a cancelled reset goes no further. What was reset before
    // stays reset; there is no rollback.
    ThrowIfCancellationRequested(cancellationToken);
    Task<void> music = SetMusicVolume(DefaultVolume, cancellationToken);
    co_await music;
    ThrowIfCancellationRequested(cancellationToken);
    // Read after the waits: a tower built meanwhile may have moved the default.
    Task<void> gradeRange = SetSelectedGradeRange(_defaultSelectedGradeRange, false, false, cancellationToken);
    co_await gradeRange;
}

// The value is passed on as a copy because SetAndNotify takes it by value and moves that copy into
// the field.
Task<void> GameSettings::SetStackSearchAsync(std::string value, OptionalCancellationToken cancellationToken) {
    return SetAndNotify(_stackSearchText, value, GameSetting::StackSearchText, TextsEqual,
                        std::move(cancellationToken));
}

Task<void> GameSettings::SetTestingModeAsync(bool value, OptionalCancellationToken cancellationToken) {
    return SetAndNotify(_testingMode, value, GameSetting::TestingMode, ExactlyEqual, std::move(cancellationToken));
}

Task<void> GameSettings::SetForceShowFPSAsync(bool value, OptionalCancellationToken cancellationToken) {
    return SetAndNotify(_forceShowFPS, value, GameSetting::ForceShowFPS, ExactlyEqual, std::move(cancellationToken));
}

Task<void> GameSettings::SetDisableEnergyConsumptionAsync(bool value, OptionalCancellationToken cancellationToken) {
    return SetAndNotify(_disableEnergyConsumption, value, GameSetting::DisableEnergyConsumption, ExactlyEqual,
                        std::move(cancellationToken));
}

// The fog setters, this one included, only store and announce; they do not write to the engine's
// render settings, which is left to whoever listens.
Task<void> GameSettings::SetEnableFogAsync(bool value, OptionalCancellationToken cancellationToken) {
    return SetAndNotify(_enableFog, value, GameSetting::EnableFog, ExactlyEqual, std::move(cancellationToken));
}

Task<void> GameSettings::SetFogColorAsync(Platform::Engine::Color value, OptionalCancellationToken cancellationToken) {
    return SetAndNotify(_fogColor, value, GameSetting::FogColor, ColorsEqual, std::move(cancellationToken));
}

Task<void> GameSettings::SetFogDensityAsync(float value, OptionalCancellationToken cancellationToken) {
    return SetAndNotify(_fogDensity, value, GameSetting::FogDensity, ApproximatelyEqual, std::move(cancellationToken));
}

Task<void> GameSettings::SetFogStartDistanceAsync(float value, OptionalCancellationToken cancellationToken) {
    return SetAndNotify(_fogStartDistance, value, GameSetting::FogStartDistance, ApproximatelyEqual,
                        std::move(cancellationToken));
}

Task<void> GameSettings::SetFogEndDistanceAsync(float value, OptionalCancellationToken cancellationToken) {
    return SetAndNotify(_fogEndDistance, value, GameSetting::FogEndDistance, ApproximatelyEqual,
                        std::move(cancellationToken));
}

Task<void> GameSettings::SetFogModeAsync(Platform::Engine::FogMode value, OptionalCancellationToken cancellationToken) {
    return SetAndNotify(_fogMode, value, GameSetting::FogMode, ExactlyEqual, std::move(cancellationToken));
}

Task<void> GameSettings::SetCameraDistanceAsync(float value, OptionalCancellationToken cancellationToken) {
    return SetAndNotify(_cameraDistance, value, GameSetting::CameraDistance, ApproximatelyEqual,
                        std::move(cancellationToken));
}

// Compares with the engine's live count, not with _vSyncCount, so a request still goes through
// when the two differ. With 1 in the field and 0 in the engine, a call with 1 is announced. The
// engine's count is not changed here.
Task<void> GameSettings::SetVSyncCountAsync(std::int32_t value, OptionalCancellationToken cancellationToken) {
    if (Platform::Engine::QualitySettings::VSyncCount() == value) return Platform::Async::CompletedTask();
    _vSyncCount = value;
    return NotifyPropertyChanged(GameSetting::VSyncCount, std::move(cancellationToken));
}

Task<void> GameSettings::SetEnvironmentFlagsAsync(Game::Startup::EnvironmentFlags value,
                                                  OptionalCancellationToken cancellationToken) {
    return SetAndNotify(_environmentFlags, value, GameSetting::EnvironmentFlags, ExactlyEqual,
                        std::move(cancellationToken));
}

// The announced name differs from the property's, so listeners must wait for
// UserInterfaceVisibilityFlags.
Task<void> GameSettings::SetUserInterfaceFlagsAsync(Game::Startup::UserInterfaceFlags value,
                                                    OptionalCancellationToken cancellationToken) {
    return SetAndNotify(_userInterfaceFlags, value, GameSetting::UserInterfaceVisibilityFlags, ExactlyEqual,
                        std::move(cancellationToken));
}

Task<void> GameSettings::SetEntityFlagsAsync(Game::Startup::EntityFlags value,
                                             OptionalCancellationToken cancellationToken) {
    return SetAndNotify(_entityFlags, value, GameSetting::EntityFlags, ExactlyEqual, std::move(cancellationToken));
}

Task<void> GameSettings::SetEnableOnScreenControlsForNonMobileAsync(bool value,
                                                                    OptionalCancellationToken cancellationToken) {
    return SetAndNotify(_enableOnScreenControlsForNonMobile, value, GameSetting::EnableOnScreenControlsForNonMobile,
                        ExactlyEqual, std::move(cancellationToken));
}

// Ends the running announcement of the same setting and starts a new one. If the music volume is
// set to 40 and then to 60 without tokens, the second call cancels the first one's source and
// records its own. Other settings have their own entries and are not disturbed. The caller must
// store the new value first, since the message names only the setting.
Task<void> GameSettings::NotifyPropertyChanged(GameSetting gameSetting,
                                               OptionalCancellationToken customCancellationToken) {
    if (const auto found = _publicationSources.find(gameSetting); found != _publicationSources.end()) {
        // This copy keeps the source alive while Cancel runs callbacks: one of them may change the
        // same setting again and replace the table's entry.
        const SourcePtr previous = found->second;
        previous->Cancel();
    }
    CancellationToken token;
    if (customCancellationToken) {
        // A caller's token is used as it is and not recorded in the table, so a later change, a
        // load or Dispose does not cancel this publication; only the caller can.
        token = *customCancellationToken;
    } else {
        auto source = std::make_shared<CancellationTokenSource>();
        token = source->Token();
        // Replaces the source cancelled above, so the table holds at most one source per setting
        // and does not grow with the number of changes.
        _publicationSources[gameSetting] = std::move(source);
    }
    auto message = std::make_shared<const GameSettingChangedEventArgs>(gameSetting);
    return _publisher->PublishAsync(std::move(message), std::move(token));
}

// While the game is in a state other than GameReady, listeners may belong to a world that is being
// replaced, so announcements still running are cancelled. The stored values are kept, and changes
// made during the load are announced as usual until the next state change.
void GameSettings::OnGameLoadStateChanged(const Game::Startup::GameLoadStateChangeEventArgs& args) {
    if (args.GameState() == Game::Startup::GameState::GameReady) return;
    for (const SourcePtr& source : SnapshotSources(_publicationSources)) source->Cancel();
}

// Only the creation of the player's own tower counts; other players' towers and other triggers
// leave the default alone.
void GameSettings::OnTowerStatusChanged(const Game::Tower::TowerStatusChangedEventArgs& args) {
    if (!args.IsMyTower()) return;
    if (args.ChangeTrigger() != Game::Tower::TowerStateChangeTrigger::Create) return;
    // The range in force when the tower is created becomes the one ResetAsync returns to. If 3 to
    // 5 was selected then and 6 to 8 later, a reset brings back 3 to 5.
    _defaultSelectedGradeRange = _selectedGradeRange;
}

// Cancels the recorded announcements so that listeners do not go on working for settings that are
// being taken down.
void GameSettings::Dispose() {
    for (const SourcePtr& source : SnapshotSources(_publicationSources)) {
        // Each source has its own try block, so a callback that throws is logged and the remaining
        // sources are still cancelled.
        try {
            source->Cancel();
        } catch (const std::exception& error) {
            Platform::Log::Debug::LogWarning(
                fmt::format("GameSettings.Dispose: a cancellation callback failed: {}", error.what()));
        } catch (...) {
            Platform::Log::Debug::LogWarning("GameSettings.Dispose: a cancellation callback failed");
        }
    }
}

}  // namespace Game::Startup
