#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/startup/api/Lifecycle/LifecycleEventArgs.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/ITowerBuilder.h"
#include "game/tower/api/ITowerDownloaderService.h"
#include "game/tower/api/ITowerRefreshService.h"
#include "game/tower/api/TowerEventArgs.h"

namespace Game::Tower {

// Keeps the own tower current. A periodic loop refreshes it every
// GameConfig::GetAutoRefreshTowerInterval() seconds of game time, from one interval after
// the local tower base is ready and again from each GameReady after that; regaining the
// focus in GameReady refreshes at once. While a refresh is InProgress neither starts
// another; each refresh publishes InProgress and, last whatever happened, Done.
//
// A download is for the student who is current when it starts. Its answer is stored, and
// every repaint that follows it begins, only while the refresh's token is not cancelled
// and that student is still the current one and the tower's owner: a sign-out or a switch
// of student during the download leaves the tower to the new student. A changed stack
// without grades counts as a failed download; a stack with another grade count rewrites
// TotalGradeRange and fits the selected range into the grades there are.
//
// The own tower and the builder are looked up on first use: the root scope is built before
// the world scene that holds the tower.
class TowerRefreshService final : public ITowerRefreshService, public Platform::Di::IDisposable {
public:
    explicit TowerRefreshService(Platform::Di::IObjectResolver& resolver);
    ~TowerRefreshService() override;
    TowerRefreshService(const TowerRefreshService&) = delete;
    TowerRefreshService& operator=(const TowerRefreshService&) = delete;

    Platform::Async::Task<bool> RefreshTowerAsync(TowerRefreshSource source) override;
    TowerRefreshState State() const override { return _state; }
    Platform::Async::Task<bool> UpdateTowerWithNewStackAsync(
        std::shared_ptr<Game::PlatformData::LumenspireStack> downloadedStack, bool isDefault,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<bool> RefreshRecommendedStepAsync(
        Platform::Async::CancellationToken cancellationToken) override;

    void Dispose() override;

private:
    // Whom refresh work is for: the student current when it began, and its token.
    struct Target {
        std::optional<std::string> StudentId;
        Platform::Async::CancellationToken Token;
    };

    void OnTowerBaseReady(const TowerBaseReadyEventArgs& args);
    void OnFocusChanged(const Game::Startup::ApplicationFocusChangedEventArgs& args);
    void OnGameStateChanged(Game::Startup::GameState state);
    void StartAutoRefreshService();
    void StopRefreshing();
    void SetState(TowerRefreshState state, TowerRefreshSource source);

    Platform::Async::Task<void> AutoRefreshLoopAsync(Platform::Async::CancellationToken token,
                                                     std::shared_ptr<const bool> alive);
    Platform::Async::Task<bool> RunRefreshAsync(TowerRefreshSource source, Platform::Async::CancellationToken token,
                                                std::shared_ptr<const bool> alive);
    Platform::Async::Task<bool> RefreshOnceAsync(Target target);
    Platform::Async::Task<bool> UpdateTowerAsync(std::shared_ptr<Game::PlatformData::LumenspireStack> stack,
                                                 bool isDefault, Target target);
    Platform::Async::Task<void> FitGradeRangeAsync(int gradeCount, Target target);
    Platform::Async::Task<void> RepaintAroundRecommendedBlockAsync(Target target);
    Platform::Async::Task<void> RepaintKeepingTurnAsync(Target target);

    // Throws OperationCanceledException for a cancelled token; then false, with a log line
    // naming what, when the target's student is no longer the current one or the tower's.
    bool IsStillCurrent(const Target& target, const char* what) const;
    Target CurrentTarget(Platform::Async::CancellationToken token) const;
    IPlayerTower* PlayerTower();
    ITowerBuilder* Builder();

    Platform::Di::IObjectResolver* _resolver;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Game::Startup::GameConfig> _gameConfig;
    std::shared_ptr<Game::Startup::IGameSettings> _gameSettings;
    std::shared_ptr<ITowerDownloaderService> _downloader;
    std::shared_ptr<Platform::Bus::IPublisher<TowerRefreshStateChangedEventArgs>> _statePublisher;
    std::shared_ptr<Platform::Bus::IPublisher<TowerRecommendedStepChangeEventArgs>> _stepPublisher;
    std::shared_ptr<IPlayerTower> _playerTower;
    std::shared_ptr<ITowerBuilder> _builder;
    Platform::Bus::SubscriptionBag _subscriptions;

    std::unique_ptr<Platform::Async::CancellationTokenSource> _refreshSource;
    std::unique_ptr<Platform::Async::CancellationTokenSource> _loopSource;
    bool _towerBaseReady = false;
    bool _autoRefreshInBackground = false;
    TowerRefreshState _state = TowerRefreshState::None;
    // False once the service is gone; work still waiting when it goes ends without it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Tower
