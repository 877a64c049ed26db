#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Fwd.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/tower/api/StandaloneTowerPlayer.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Tower {

// The friends' towers around the own one. At GameReady it takes one standalone tower from
// the builder per friend, at the spawn points in order (missing points skipped, friends
// beyond the points not shown), builds each from the friend's own fresh download one after
// the other, and announces each built tower; on any other game state it cancels that and
// announces the removal of every tower it placed, giving each back to the builder.
//
// A friend whose tower could not be built gets no entry: its tower goes back to the builder
// at once. Work that resumes after its placement was cancelled touches nothing: the towers
// it took are the removal's to give back, and may already serve another placement.
class WorldTowerPopulator final : public Game::World::CompositeSubscriberComponent {
public:
    WorldTowerPopulator();

    bool populateForFriends = true;
    std::vector<Platform::Engine::Transform*> spawnPoints;
    // Passed to the builder, which waits for the next frame after that many blocks.
    int yieldEveryXBlocks = 10;

    // The friends placed so far, in order.
    const std::vector<std::shared_ptr<StandaloneTowerPlayer>>& Players() const { return _players; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<void> OnGameStateChangedAsync(
        std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args);
    Platform::Async::Task<void> PlaceAsync(Platform::Async::CancellationToken token);
    Platform::Async::Task<void> PlaceFriendsAsync(Platform::Async::CancellationToken token);
    Platform::Async::Task<void> RemoveAsync();
    void CancelPlacement();

    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Game::Startup::GameConfig> _gameConfig;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>> _stateSubscriber;
    std::shared_ptr<Platform::Bus::IAsyncPublisher<StandaloneTowerEventArgs>> _towerPublisher;
    std::vector<std::shared_ptr<StandaloneTowerPlayer>> _players;
    std::unique_ptr<Platform::Async::CancellationTokenSource> _placement;
};

}  // namespace Game::Tower
