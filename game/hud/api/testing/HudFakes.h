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

namespace Runtime::Hud::Testing {

// A stack reading set by the test.
class FakeStack : public Runtime::Tower::ILumenspireStackProgress {
public:
    bool completedDailyBlock = false;
    int streak = 0;
    int completedStandards = 0;
    Runtime::Tower::XpDetails xp;
    std::optional<Runtime::Tower::LumenspireGradeProgress> grade;

    bool CompletedDailyBlock() const override { return completedDailyBlock; }
    Runtime::Tower::DailyStreakProgress CalculateDailyStreakProgress(bool completed) const override {
        return {completed ? 1 : 0, 1, completed ? 1.0f : 0.0f};
    }
    int CalculateStreakCount(int forceMinCount) const override {
        return streak > forceMinCount ? streak : forceMinCount;
    }
    int CompletedStandardsCount() const override { return completedStandards; }
    Runtime::Tower::XpDetails GetXpDetails() const override { return xp; }
    std::optional<Runtime::Tower::LumenspireGradeProgress> GetCurrentGrade() const override { return grade; }
};

// A tower whose state, stack, centre and spawn points the test sets; SetState raises
// the status event as a real tower does.
class FakeTower : public Runtime::Tower::IPlayerTower {
public:
    bool mine = false;
    Runtime::Tower::TowerState state = Runtime::Tower::TowerState::Ready;
    FakeStack stack;
    bool hasStack = true;
    Platform::Engine::Transform* center = nullptr;
    std::vector<Platform::Engine::Transform*> spawnPoints;

    bool IsMyTower() const override { return mine; }
    Runtime::Tower::TowerState TowerState() const override { return state; }
    std::optional<std::string> CurrentGradeShortName() const override { return std::nullopt; }
    const Runtime::Tower::ILumenspireStackProgress* DataContext() const override { return hasStack ? &stack : nullptr; }
    Platform::Engine::Transform* CenterOfMass() const override { return center; }
    std::vector<Platform::Engine::Transform*> DragonSpawnPoints() const override { return spawnPoints; }
    std::uint64_t AddTowerStatusChangedListener(StatusChangedListener listener) override {
        _listeners[++_lastId] = std::move(listener);
        return _lastId;
    }
    void RemoveTowerStatusChangedListener(std::uint64_t id) override { _listeners.erase(id); }

    void SetState(Runtime::Tower::TowerState newState) {
        state = newState;
        const auto listeners = _listeners;
        for (const auto& [id, listener] : listeners) listener(*this, newState);
    }
    std::size_t ListenerCount() const { return _listeners.size(); }

private:
    std::map<std::uint64_t, StatusChangedListener> _listeners;
    std::uint64_t _lastId = 0;
};

class FakeVisualStateManager : public Runtime::Tower::IVisualStateManager {
public:
    bool canDisplay = true;
    bool CanDisplayRoamingVisualsOnLocalTower() const override { return canDisplay; }
};

// The state of the run as the test sets it; a state change is stored, not announced.
class FakeStateContainer : public Runtime::GameLoad::IStateContainer {
public:
    std::shared_ptr<Runtime::Records::LumenspireStudent> student;
    Runtime::GameLoad::GameState state = Runtime::GameLoad::GameState::GameReady;

    std::shared_ptr<Runtime::Records::LumenspireStudent> CurrentStudent() const override { return student; }
    void SetCurrentStudent(std::shared_ptr<Runtime::Records::LumenspireStudent> value) override {
        student = std::move(value);
    }
    std::shared_ptr<Runtime::Records::User> CurrentUser() const override { return nullptr; }
    void SetCurrentUser(std::shared_ptr<Runtime::Records::User>) override {}
    const std::vector<Runtime::Records::StudentUser>& Friends() const override { return _friends; }
    void SetFriends(std::vector<Runtime::Records::StudentUser>) override {}
    bool IsMultiplayer() const override { return false; }
    bool IsQuitting() const override { return false; }
    bool WantsToQuit() const override { return false; }
    Runtime::GameLoad::GameState GameState() const override { return state; }
    Platform::Async::Task<void> SetGameStateAsync(
        std::shared_ptr<const Runtime::GameLoad::GameLoadStateChangeEventArgs> args,
        Platform::Async::CancellationToken) override {
        if (args) state = args->GameState();
        return Platform::Async::CompletedTask();
    }

private:
    std::vector<Runtime::Records::StudentUser> _friends;
};

// Cached balances as the test sets them; nothing else is asked of the economy here.
class CachedBalances : public Runtime::Economy::IGameEconomyServiceCollection {
public:
    std::map<Runtime::Economy::GameCurrencyType, std::int64_t> balances;

    Platform::Async::Task<std::map<Runtime::Economy::GameCurrencyType, std::int64_t>> GetCurrenciesBalancesAsync(
        Platform::Async::CancellationToken) override {
        co_return balances;
    }
    Platform::Async::Task<Runtime::Backend::APIResponse<>> ChangeCurrencyAsync(Runtime::Economy::GameCurrencyType,
                                                                               std::int32_t) override {
        co_return Runtime::Backend::APIResponse<>::FromSuccess();
    }
    Platform::Async::Task<Runtime::Backend::APIResponse<>> SetCurrencyAsync(Runtime::Economy::GameCurrencyType,
                                                                            std::int64_t) override {
        co_return Runtime::Backend::APIResponse<>::FromSuccess();
    }
    bool TryGetCachedBalance(Runtime::Economy::GameCurrencyType currency, std::int64_t& balance) const override {
        const auto found = balances.find(currency);
        if (found == balances.end()) return false;
        balance = found->second;
        return true;
    }
};

// Whether a link was opened before the application regained focus, as the test says.
class RefocusUrls : public Runtime::Lifecycle::IApplicationUrlService {
public:
    bool clickedBeforeRefocus = false;
    bool WasUrlClickedBeforeRefocus() const override { return clickedBeforeRefocus; }
    bool OpenURL(const std::string&, bool) override { return true; }
    bool OpenAuthView(const std::string&) override { return false; }
};

// Counts the sound effects asked for; plays nothing.
class FakeAudioManager : public Runtime::Audio::IAudioManager {
public:
    std::vector<Runtime::Audio::ClipConfigPtr> soundEffects;
    std::vector<float> fadeIns;

    void Release(Runtime::Audio::AudioPlayer&) override {}
    Platform::Async::Task<void> Play(Runtime::Audio::ClipConfigPtr, Runtime::Audio::AudioType,
                                     Platform::Async::CancellationToken, float, float, float, float) override {
        return Platform::Async::CompletedTask();
    }
    Runtime::Audio::AudioPlayerPtr PlaySE(Runtime::Audio::ClipPtr, float) override { return nullptr; }
    Runtime::Audio::AudioPlayerPtr PlaySE(Runtime::Audio::ClipConfigPtr config, float fadeInDuration) override {
        soundEffects.push_back(std::move(config));
        fadeIns.push_back(fadeInDuration);
        return nullptr;
    }
    void StopAllSfx(const Runtime::Audio::ClipPtr&, float) override {}
    void StopAllSfx() override {}
    Runtime::Audio::AudioPlayerPtr PlayBGM(Runtime::Audio::ClipPtr, float) override { return nullptr; }
    Runtime::Audio::AudioPlayerPtr PlayBGM(Runtime::Audio::ClipConfigPtr, float) override { return nullptr; }
    void StopAllBGM(const Runtime::Audio::ClipPtr&, float) override {}
    void StopAllBGM() override {}
    Runtime::Audio::AudioPlayerPtr PlayAnnouncement(Runtime::Audio::ClipPtr, float) override { return nullptr; }
    Runtime::Audio::AudioPlayerPtr PlayAnnouncement(Runtime::Audio::ClipConfigPtr, float) override { return nullptr; }
    void StopAllAnnouncement(const Runtime::Audio::ClipPtr&, float) override {}
    void StopAllAnnouncement() override {}
    void SetMuteAllSfx(bool) override {}
    void SetMuteAllBGM(bool) override {}
};

// Every notice asked for, by type, as "Type: text"; the test says whether tower changes
// are announced.
class RecordingNotifications : public Runtime::Presentation::INotificationService {
public:
    bool notifyTowerStateChanges = false;
    std::vector<std::string> notices;
    std::vector<std::optional<float>> lifetimes;
    std::vector<Runtime::Presentation::NotificationMessage> messages;

    void Notify(Runtime::Presentation::NotificationMessage message) override { messages.push_back(std::move(message)); }
    Runtime::Ids::Guid Info(std::string text, Runtime::Presentation::NotificationFlags,
                            std::optional<float> lifetime) override {
        return Record("Info", std::move(text), lifetime);
    }
    Runtime::Ids::Guid Warning(std::string text, Runtime::Presentation::NotificationFlags,
                               std::optional<float> lifetime) override {
        return Record("Warning", std::move(text), lifetime);
    }
    Runtime::Ids::Guid Error(std::string text, Runtime::Presentation::NotificationFlags,
                             std::optional<float> lifetime) override {
        return Record("Error", std::move(text), lifetime);
    }
    Runtime::Ids::Guid Success(std::string text, Runtime::Presentation::NotificationFlags,
                               std::optional<float> lifetime) override {
        return Record("Success", std::move(text), lifetime);
    }
    bool ShouldNotifyTowerStateChanges() const override { return notifyTowerStateChanges; }

private:
    Runtime::Ids::Guid Record(const char* type, std::string text, std::optional<float> lifetime) {
        notices.push_back(std::string(type) + ": " + text);
        lifetimes.push_back(lifetime);
        return Runtime::Ids::Guid::NewGuid();
    }
};

}  // namespace Runtime::Hud::Testing
