#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Net/INetworkRunnerCallbacks.h"
#include "Platform/Net/NetworkRunnerHandle.h"
#include "game/multiplayer/api/INetworkPlayerGridService.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/world/api/World/IWorldGridService.h"

namespace Game::Multiplayer {

// What the grid knows of one player: the cell its character is filed under, the character
// and the ground position (x, z) at the last cell update.
struct PlayerGridData {
    std::optional<Game::World::GridCell> Cell;
    Platform::Engine::ObjectHandle<NetworkObjectComponent> NetworkObject;
    std::optional<Platform::Engine::Vector2> LastPosition;
};

// The server's index of the player characters by grid cell, for the characters' interest
// in each other. It takes the session from NetworkRunnerReadyEventArgs, hears its joins and
// leaves, and refiles each character once a frame after it moved movementThreshold units on
// the ground. Everything runs on the main thread, so its tables are plain maps.
class NetworkPlayerGridService final : public INetworkPlayerGridService,
                                       public Platform::Net::INetworkRunnerCallbacks,
                                       public Platform::Di::IStartable,
                                       public Platform::Di::ITickable,
                                       public Platform::Di::IDisposable {
public:
    // World units on the ground: a character's cell is recomputed only past this distance
    // from the position of its last cell update.
    static constexpr float movementThreshold = 5.0f;
    // The grid's cell size, as IWorldGridService files positions.
    static constexpr float CellSize = 10.0f;
    // A ground coordinate past this is not filed: its cell would not fit a cell index.
    static constexpr float MaxGroundCoordinate = 1.0e9f;

    explicit NetworkPlayerGridService(Platform::Di::IObjectResolver& resolver);
    ~NetworkPlayerGridService() override;

    void Start() override {}
    void Tick() override;
    void Dispose() override;

    std::vector<NetworkObjectComponent*> GetObjectsInRadius(Platform::Engine::Vector3 worldPosition,
                                                            float radius) override;

    void OnPlayerJoined(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player) override;
    void OnPlayerLeft(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player) override;
    // The session ended: it is no longer heard, and its players are forgotten.
    void OnShutdown(Platform::Net::NetworkRunner& runner, Platform::Net::SessionShutdownReason reason) override;

    // For inspection: the players held and the characters filed per cell.
    const std::map<Platform::Net::PlayerRef, PlayerGridData>& Players() const { return _players; }
    std::size_t CellCount() const { return _grid.size(); }

private:
    using CellKey = std::pair<int, int>;
    // A cell's characters by their game object's instance id.
    using CellSet = std::map<int, Platform::Engine::ObjectHandle<NetworkObjectComponent>>;

    void OnNetworkRunnerReady(const NetworkRunnerReadyEventArgs& args);
    void Detach();
    void Track(Platform::Net::PlayerRef player, Platform::Net::NetworkRunner& runner);
    void UpdatePlayer(Platform::Net::PlayerRef player, PlayerGridData& data, Platform::Net::NetworkRunner& runner);
    void AddToCell(const std::optional<Game::World::GridCell>& cell, NetworkObjectComponent* object);
    void RemoveFromCell(const std::optional<Game::World::GridCell>& cell, NetworkObjectComponent* object);
    // The ground position of a character filed here, none for one that is not placeable
    // (a position not finite or out of the grid), with one warning per player until it is.
    std::optional<Platform::Engine::Vector2> GroundPosition(Platform::Net::PlayerRef player,
                                                            const NetworkObjectComponent& object);
    static NetworkObjectComponent* CharacterOf(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player);
    static CellKey Key(Game::World::GridCell cell) { return {cell.x, cell.y}; }

    std::shared_ptr<Game::World::IWorldGridService> _worldGrid;
    Platform::Bus::SubscriptionBag _subscriptions;
    Platform::Net::NetworkRunnerHandle _runner;
    std::map<CellKey, CellSet> _grid;
    std::map<Platform::Net::PlayerRef, PlayerGridData> _players;
    std::set<Platform::Net::PlayerRef> _warnedUnplaceable;
};

}  // namespace Game::Multiplayer
