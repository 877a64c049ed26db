#include "game/tower/Friends/WorldTowerPopulator.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "game/platformdata/api/StudentUser.h"
#include "game/startup/api/Lifecycle/LifecycleEventArgs.h"
#include "game/tower/api/ITowerBuilder.h"
#include "game/tower/api/TowerBuildArguments.h"

namespace Game::Tower {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Log::Debug;

WorldTowerPopulator::WorldTowerPopulator() {
    // The towers must go back when the game leaves GameReady even while this object is
    // inactive, so the subscriptions last until the component is removed.
    unsubscribeOnRemovalOnly = true;
}

void WorldTowerPopulator::OnConstruct() {
    _stateContainer = Resolver().Resolve<Game::Startup::IStateContainer>();
    _gameConfig = Resolver().Resolve<Game::Startup::GameConfig>();
    _stateSubscriber =
        Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
    _towerPublisher = Resolver().Resolve<Platform::Bus::IAsyncPublisher<StandaloneTowerEventArgs>>();
}

std::vector<Platform::Bus::Subscription> WorldTowerPopulator::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
        *_stateSubscriber, [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
                                  CancellationToken) { return OnGameStateChangedAsync(std::move(args)); }));
    if (auto quit = Resolver().TryResolve<Platform::Bus::ISubscriber<Game::Startup::ApplicationQuitEventArgs>>()) {
        subscriptions.push_back(
            quit->Subscribe([this](const Game::Startup::ApplicationQuitEventArgs&) { CancelPlacement(); }));
    }
    return subscriptions;
}

void WorldTowerPopulator::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    CancelPlacement();
}

Task<void> WorldTowerPopulator::OnGameStateChangedAsync(
    std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args) {
    if (!args) co_return;
    if (args->GameState() == Game::Startup::GameState::GameReady) {
        if (!populateForFriends) co_return;
        CancelPlacement();
        // Linked to the component's life: a placement resuming after the component went
        // ends cancelled instead of touching it.
        _placement = std::make_unique<CancellationTokenSource>(
            CancellationTokenSource::CreateLinkedTokenSource({GetDestroyCancellationToken()}));
        Platform::Async::Forget(PlaceAsync(_placement->Token()));
        co_return;
    }
    CancelPlacement();
    Task<void> removal = RemoveAsync();
    co_await removal;
}

Task<void> WorldTowerPopulator::PlaceAsync(CancellationToken token) {
    try {
        Task<void> placement = PlaceFriendsAsync(token);
        co_await placement;
    } catch (const Platform::Async::OperationCanceledException&) {
        // A cancelled placement ends silently.
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

Task<void> WorldTowerPopulator::PlaceFriendsAsync(CancellationToken token) {
    const std::vector<Game::PlatformData::StudentUser> friends = _stateContainer->Friends();
    if (friends.empty()) {
        Debug::Log("Won't populate towers, no friends found");
        co_return;
    }
    auto builder = Resolver().TryResolve<ITowerBuilder>();
    if (!builder) {
        Debug::LogWarning("Won't populate towers, there is no tower builder");
        co_return;
    }
    std::vector<Platform::Engine::Vector3> points;
    for (Platform::Engine::Transform* point : spawnPoints) {
        if (point) points.push_back(point->GetPosition());
    }
    // Inputs: the friends in the backend's order and the points that exist. State: the
    // entries of the towers taken so far. Output: one announced tower per friend, built one
    // after another; the token, checked after each build and each announcement, ends it.
    const std::size_t count = std::min(friends.size(), points.size());
    const Game::Startup::TowerRepaintConfig repaint = _gameConfig->ForeignTowersRepaintConfig;
    for (std::size_t i = 0; i < count; ++i) {
        auto student = std::make_shared<Game::PlatformData::LumenspireStudent>(friends[i].ToLumenspireStudent());
        IKorvoTower* tower = builder->GetTower(points[i], true);
        if (!tower) {
            Debug::LogWarning("No tower to place for a friend");
            continue;
        }
        auto player = std::make_shared<StandaloneTowerPlayer>(tower, student);
        _players.push_back(player);
        Task<bool> build = builder->DownloadAndGenerateTowerAsync(
            *tower, student, TowerGenerationFlags::DefaultOnly, BlockObjectKind::Normal, yieldEveryXBlocks,
            repaint.ShowAllGradeRange, repaint.AllowGradesCutoff, token);
        const bool built = co_await build;
        // After a cancellation the entry is the removal's: it announces and returns it.
        token.ThrowIfCancellationRequested();
        if (!built) {
            // Returned at once, so the entry goes too: kept, it would hold a tower the pool
            // may already have lent to someone else.
            std::erase(_players, player);
            builder->ReleaseTower(*tower);
            continue;
        }
        Task<void> announce = _towerPublisher->PublishAsync(StandaloneTowerEventArgs(player, true), token);
        co_await announce;
        token.ThrowIfCancellationRequested();
    }
}

Task<void> WorldTowerPopulator::RemoveAsync() {
    // Taken whole: a placement that starts while the removal waits fills a list of its own.
    std::vector<std::shared_ptr<StandaloneTowerPlayer>> players = std::exchange(_players, {});
    if (players.empty()) co_return;
    auto builder = Resolver().TryResolve<ITowerBuilder>();
    for (const std::shared_ptr<StandaloneTowerPlayer>& player : players) {
        try {
            Task<void> announce =
                _towerPublisher->PublishAsync(StandaloneTowerEventArgs(player, false), CancellationToken::None());
            co_await announce;
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
        if (builder && player->Tower()) builder->ReleaseTower(*player->Tower());
    }
}

void WorldTowerPopulator::CancelPlacement() {
    if (!_placement) return;
    std::unique_ptr<CancellationTokenSource> placement = std::move(_placement);
    try {
        placement->Cancel();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

}  // namespace Game::Tower
