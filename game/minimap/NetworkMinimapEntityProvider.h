#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Net/NetworkRunnerHandle.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/minimap/api/MinimapEntity.h"
#include "game/minimap/api/NetworkedMinimapEntityData.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"
#include "game/multiplayer/api/IMultiplayerPlayerSpawner.h"
#include "game/multiplayer/api/ISceneNetworkObjectRegistry.h"

namespace Game::Minimap {

// The session's players as the minimap shows them, held in one scene object of the World
// scene that every peer addresses without a spawn.
//   inputs: every network tick on the server (the spawner's players and their poses);
//           reads on any peer (the local character's pose);
//   state:  the networked slots (server-written), one entity list reused by every read;
//   output: the slots each tick, the list at each read, a log line when the server's
//           players change.
class NetworkMinimapEntityProvider final : public Game::Multiplayer::CompositeSubscriberNetworkComponent,
                                           public IMinimapEntityProvider,
                                           public Game::Multiplayer::INetworkRegistrable {
public:
    static constexpr int MaxPlayerCount = MinimapNetworkState::MaxPlayerCount;

    // Server only, with a running session: rewrites every slot from the spawner's
    // players in its order, the first hundred.
    void UpdatePlayerList();
    const std::vector<MinimapEntity>& GetPlayersInfo() override;

    Platform::Engine::GameObject& SceneObject() override { return GetGameObject(); }
    void FixedUpdateNetwork() override { UpdatePlayerList(); }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Game::Multiplayer::IMultiplayerPlayerSpawner> _spawner;
    std::shared_ptr<Game::Character::IRoamingPlayer> _roamingPlayer;
    std::shared_ptr<Game::Multiplayer::ISceneNetworkObjectRegistry> _registry;
    std::vector<MinimapEntity> _playerInfoList;
    // The ids the server wrote last, to log only a change of players.
    std::vector<std::uint32_t> _writtenIds, _scratchIds;
};

}  // namespace Game::Minimap
