#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/tower/api/ITowerBuilder.h"
#include "game/tower/api/ITowerDownloaderService.h"
#include "game/tower/api/StandaloneTowerPlayer.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Multiplayer {

// The other players' towers at their bases. When another player's base is ready it
// downloads that student's stack and builds a tower there, announcing it once built; when
// the base despawns, or the game leaves GameReady, it announces the removal and gives the
// tower back to the builder. A build still running then is cancelled, and its tower is
// given back only once the build has stopped, so no pool hands out a tower still being
// built.
// inputs: bases ready and despawned, the game state, the application's quit;
// state:  one entry per base: its player, its build's cancellation, whether it still builds;
// output: StandaloneTowerEventArgs, towers taken from and given back to the builder.
class NetworkTowerPopulator final : public Game::World::CompositeSubscriberComponent {
public:
    NetworkTowerPopulator();

    // Passed to the builder, which waits for the next frame after that many blocks.
    int yieldEveryXBlocks = 10;

    // The bases with a tower entry (building or standing).
    std::size_t TowerCount() const { return _towers.size(); }
    bool HasTowerFor(const Platform::Engine::GameObject* towerBase) const;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    struct Entry;

    void OnTowerBaseReady(const Game::Tower::TowerBaseReadyEventArgs& args);
    void OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args);
    Platform::Async::Task<void> OnGameStateChangedAsync(
        std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args);
    static Platform::Async::Task<void> BuildAsync(Platform::Engine::ObjectHandle<NetworkTowerPopulator> self,
                                                  Platform::Engine::ObjectHandle<Platform::Engine::GameObject> base,
                                                  std::string studentId, std::shared_ptr<Entry> entry);
    // Cancels the entry's build; gives its tower back now, or once its build stopped.
    void Release(const std::shared_ptr<Entry>& entry);
    void CancelAll();

    std::shared_ptr<Game::Tower::ITowerBuilder> _builder;
    std::shared_ptr<Game::Tower::ITowerDownloaderService> _downloader;
    std::shared_ptr<Game::Startup::GameConfig> _gameConfig;
    std::shared_ptr<Platform::Bus::IAsyncPublisher<Game::Tower::StandaloneTowerEventArgs>> _towerPublisher;
    std::map<const Platform::Engine::GameObject*, std::shared_ptr<Entry>> _towers;
};

}  // namespace Game::Multiplayer
