#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "game/economy/api/IGameEconomyServiceCollection.h"
#include "game/ui/api/INotificationService.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/StudentUser.h"
#include "game/platformdata/api/User.h"
#include "game/tower/api/ILumenspireStackProgress.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/IVisualStateManager.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/startup/api/Lifecycle/IApplicationUrlService.h"
#include "game/audio/api/IAudioManager.h"

namespace Game::Hud::Testing {

// A stack reading set by the test.
class FakeStack : public Game::Tower::ILumenspireStackProgress {
public:
    bool completedDailyBlock = false;
    int streak = 0;
    int completedStandards = 0;
    Game::Tower::XpDetails xp;
    std::optional<Game::Tower::LumenspireGradeProgress> grade;

    bool CompletedDailyBlock() const override { return completedDailyBlock; }
    Game::Tower::DailyStreakProgress CalculateDailyStreakProgress(bool completed) const override {
        return {completed ? 1 : 0, 1, completed ? 1.0f : 0.0f};
    }
    int CalculateStreakCount(int forceMinCount) const override {
        return streak > forceMinCount ? streak : forceMinCount;
    }
    int CompletedStandardsCount() const override { return completedStandards; }
    Game::Tower::XpDetails GetXpDetails() const override { return xp; }
    std::optional<Game::Tower::LumenspireGradeProgress> GetCurrentGrade() const override { return grade; }
};

// A tower whose state, stack, centre and spawn points the test sets; SetState raises
// the status event as a real tower does.
class FakeTower : public Game::Tower::IPlayerTower {
public:
    bool mine = false;
    Game::Tower::TowerState state = Game::Tower::TowerState::Ready;
    FakeStack stack;
    bool hasStack = true;
    Platform::Engine::Transform* center = nullptr;
    std::vector<Platform::Engine::Transform*> spawnPoints;

    bool IsMyTower() const override { return mine; }
    Game::Tower::TowerState TowerState() const override { return state; }
    std::optional<std::string> CurrentGradeShortName() const override { return std::nullopt; }
    const Game::Tower::ILumenspireStackProgress* DataContext() const override { return hasStack ? &stack : nullptr; }
    Platform::Engine::Transform* CenterOfMass() const override { return center; }
    std::vector<Platform::Engine::Transform*> DragonSpawnPoints() const override { return spawnPoints; }
    std::uint64_t AddTowerStatusChangedListener(StatusChangedListener listener) override {
        _listeners[++_lastId] = std::move(listener);
        return _lastId;
    }
    void RemoveTowerStatusChangedListener(std::uint64_t id) override { _listeners.erase(id); }

    void SetState(Game::Tower::TowerState newState) {
        state = newState;
        const auto listeners = _listeners;
        for (const auto& [id, listener] : listeners) listener(*this, newState);
    }
    std::size_t ListenerCount() const { return _listeners.size(); }

private:
    std::map<std::uint64_t, StatusChangedListener> _listeners;
    std::uint64_t _lastId = 0;
};

class FakeVisualStateManager : public Game::Tower::IVisualStateManager {
public:
    bool canDisplay = true;
    bool CanDisplayRoamingVisualsOnLocalTower() const override { return canDisplay; }
};

// The state of the run as the test sets it; a state change is stored, not announced.
class FakeStateContainer : public Game::Startup::IStateContainer {
public:
    std::shared_ptr<Game::PlatformData::LumenspireStudent> student;
    Game::Startup::GameState state = Game::Startup::GameState::GameReady;

    std::shared_ptr<Game::PlatformData::LumenspireStudent> CurrentStudent() const override { return student; }
    void SetCurrentStudent(std::shared_ptr<Game::PlatformData::LumenspireStudent> value) override {
        student = std::move(value);
    }
    std::shared_ptr<Game::PlatformData::User> CurrentUser() const override { return nullptr; }
    void SetCurrentUser(std::shared_ptr<Game::PlatformData::User>) override {}
    const std::vector<Game::PlatformData::StudentUser>& Friends() const override { return _friends; }
    void SetFriends(std::vector<Game::PlatformData::StudentUser>) override {}
    bool IsMultiplayer() const override { return false; }
    bool IsQuitting() const override { return false; }
    bool WantsToQuit() const override { return false; }
    Game::Startup::GameState GameState() const override { return state; }
    Platform::Async::Task<void> SetGameStateAsync(
        std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
        Platform::Async::CancellationToken) override {
        if (args) state = args->GameState();
        return Platform::Async::CompletedTask();
    }

private:
    std::vector<Game::PlatformData::StudentUser> _friends;
};

// Cached balances as the test sets them; nothing else is asked of the economy here.
class CachedBalances : public Game::Economy::IGameEconomyServiceCollection {
public:
    std::map<Game::Economy::GameCurrencyType, std::int64_t> balances;

    Platform::Async::Task<std::map<Game::Economy::GameCurrencyType, std::int64_t>> GetCurrenciesBalancesAsync(
        Platform::Async::CancellationToken) override {
        co_return balances;
    }
    Platform::Async::Task<Base::Results::APIResponse<>> ChangeCurrencyAsync(Game::Economy::GameCurrencyType,
                                                                               std::int32_t) override {
        co_return Base::Results::APIResponse<>::FromSuccess();
    }
    Platform::Async::Task<Base::Results::APIResponse<>> SetCurrencyAsync(Game::Economy::GameCurrencyType,
                                                                            std::int64_t) override {
        co_return Base::Results::APIResponse<>::FromSuccess();
    }
    bool TryGetCachedBalance(Game::Economy::GameCurrencyType currency, std::int64_t& balance) const override {
        const auto found = balances.find(currency);
        if (found == balances.end()) return false;
        balance = found->second;
        return true;
    }
};

// Whether a link was opened before the application regained focus, as the test says.
class RefocusUrls : public Game::Startup::IApplicationUrlService {
public:
    bool clickedBeforeRefocus = false;
    bool WasUrlClickedBeforeRefocus() const override { return clickedBeforeRefocus; }
    bool OpenURL(const std::string&, bool) override { return true; }
    bool OpenAuthView(const std::string&) override { return false; }
};

// Counts the sound effects asked for; plays nothing.
class FakeAudioManager : public Game::Audio::IAudioManager {
public:
    std::vector<Game::Audio::ClipConfigPtr> soundEffects;
    std::vector<float> fadeIns;

    void Release(Game::Audio::AudioPlayer&) override {}
    Platform::Async::Task<void> Play(Game::Audio::ClipConfigPtr, Game::Audio::AudioType,
                                     Platform::Async::CancellationToken, float, float, float, float) override {
        return Platform::Async::CompletedTask();
    }
    Game::Audio::AudioPlayerPtr PlaySE(Game::Audio::ClipPtr, float) override { return nullptr; }
    Game::Audio::AudioPlayerPtr PlaySE(Game::Audio::ClipConfigPtr config, float fadeInDuration) override {
        soundEffects.push_back(std::move(config));
        fadeIns.push_back(fadeInDuration);
        return nullptr;
    }
    void StopAllSfx(const Game::Audio::ClipPtr&, float) override {}
    void StopAllSfx() override {}
    Game::Audio::AudioPlayerPtr PlayBGM(Game::Audio::ClipPtr, float) override { return nullptr; }
    Game::Audio::AudioPlayerPtr PlayBGM(Game::Audio::ClipConfigPtr, float) override { return nullptr; }
    void StopAllBGM(const Game::Audio::ClipPtr&, float) override {}
    void StopAllBGM() override {}
    Game::Audio::AudioPlayerPtr PlayAnnouncement(Game::Audio::ClipPtr, float) override { return nullptr; }
    Game::Audio::AudioPlayerPtr PlayAnnouncement(Game::Audio::ClipConfigPtr, float) override { return nullptr; }
    void StopAllAnnouncement(const Game::Audio::ClipPtr&, float) override {}
    void StopAllAnnouncement() override {}
    void SetMuteAllSfx(bool) override {}
    void SetMuteAllBGM(bool) override {}
};

// Every notice asked for, by type, as "Type: text"; the test says whether tower changes
// are announced.
class RecordingNotifications : public Game::UI::INotificationService {
public:
    bool notifyTowerStateChanges = false;
    std::vector<std::string> notices;
    std::vector<std::optional<float>> lifetimes;
    std::vector<Game::UI::NotificationMessage> messages;

    void Notify(Game::UI::NotificationMessage message) override { messages.push_back(std::move(message)); }
    Base::Ids::Guid Info(std::string text, Game::UI::NotificationFlags,
                            std::optional<float> lifetime) override {
        return Record("Info", std::move(text), lifetime);
    }
    Base::Ids::Guid Warning(std::string text, Game::UI::NotificationFlags,
                               std::optional<float> lifetime) override {
        return Record("Warning", std::move(text), lifetime);
    }
    Base::Ids::Guid Error(std::string text, Game::UI::NotificationFlags,
                             std::optional<float> lifetime) override {
        return Record("Error", std::move(text), lifetime);
    }
    Base::Ids::Guid Success(std::string text, Game::UI::NotificationFlags,
                               std::optional<float> lifetime) override {
        return Record("Success", std::move(text), lifetime);
    }
    bool ShouldNotifyTowerStateChanges() const override { return notifyTowerStateChanges; }

private:
    Base::Ids::Guid Record(const char* type, std::string text, std::optional<float> lifetime) {
        notices.push_back(std::string(type) + ": " + text);
        lifetimes.push_back(lifetime);
        return Base::Ids::Guid::NewGuid();
    }
};

}  // namespace Game::Hud::Testing
