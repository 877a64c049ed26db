#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Net/NetworkRunnerHandle.h"
#include "game/multiplayer/api/IMultiplayerPlayerSpawner.h"
#include "game/multiplayer/api/ITowerSpawnPositionManager.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Multiplayer {

// The server's spawner of every player's tower base and character. A joining player takes
// a tower slot; its base is spawned there, then its character in front of the base, both
// with the player as input authority. A leaving player's slot is freed and both despawn.
//
// A join runs over several frames (each spawn may be held back by the object provider),
// so each player has a spawn state of its own: a leave during the join marks it, cancels
// what is still pending and despawns whatever arrives afterwards; a failed step despawns
// what that join had spawned. Nothing is left in the world for a player who is gone.
// inputs: joins and leaves of the session, the tower slots, the base's outside pose, the ground;
// state:  each player's spawn state, its base and its character;
// output: spawned and despawned objects, each player's player object.
class MultiplayerPlayerSpawner final : public Game::World::CompositeSubscriberComponent,
                                       public IMultiplayerPlayerSpawner {
public:
    // The registered networked types of the character and the tower base.
    std::string playerTemplate;
    std::string towerBaseTemplate;
    // The ground layers (a mask) the character is placed on, and its height above the hit.
    int snapToLayer = 0;
    float snapLayerOffset = 1.5f;

    int PlayerCount() const override { return static_cast<int>(_players.size()); }
    std::vector<Platform::Engine::GameObject*> GetPlayers() const override;
    void ProcessJoinedPlayer(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player) override;
    void ProcessLeftPlayer(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player) override;
    void SetRunner(Platform::Net::NetworkRunner& runner) override;
    Platform::Async::Task<MultiplayerOperationResult<bool>> InitializeAsync(
        Platform::Async::CancellationToken lifetimeCancellation) override;

    // The ids of the player's spawned tower base and character; 0 before they spawned.
    std::uint32_t TowerBaseOf(Platform::Net::PlayerRef player) const;
    std::uint32_t CharacterOf(Platform::Net::PlayerRef player) const;
    // Players whose join is still under way.
    int SpawningCount() const { return static_cast<int>(_spawning.size()); }

    // Where the character of a slot stands and which way it looks: from the slot towards
    // the world origin; a slot at the origin (no direction) gives the slot's own yaw.
    static Platform::Engine::Quaternion CharacterRotation(TowerSpawnSlot slot);
    // The character's position in front of the base: the base's outside pose grounded,
    // unless the ground lies lower than the pose; the slot itself without a pose.
    Platform::Engine::Vector3 CharacterPosition(TowerSpawnSlot slot, Platform::Engine::GameObject* towerBase) const;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
    void OnDestroy() override;

private:
    struct SpawnState;
    struct Spawned {
        std::uint32_t Id = 0;
        Platform::Engine::ObjectHandle<Platform::Engine::GameObject> Instance;
    };

    static Platform::Async::Task<void> SpawnAsync(Platform::Engine::ObjectHandle<MultiplayerPlayerSpawner> self,
                                                  Platform::Net::NetworkRunnerHandle runner,
                                                  Platform::Net::PlayerRef player, std::shared_ptr<SpawnState> state);
    // The join still stands: the spawner, its session and the player's spawn state.
    static bool StillJoining(const Platform::Engine::ObjectHandle<MultiplayerPlayerSpawner>& self,
                             const Platform::Net::NetworkRunnerHandle& runner, Platform::Net::PlayerRef player,
                             const std::shared_ptr<SpawnState>& state);
    static void DespawnLate(const Platform::Net::NetworkRunnerHandle& runner, Platform::Net::NetworkObject* object);
    static void Despawn(Platform::Net::NetworkRunner& runner, std::uint32_t id);

    std::shared_ptr<ITowerSpawnPositionManager> _positions;
    Platform::Async::CancellationToken _lifetime;
    std::map<Platform::Net::PlayerRef, std::shared_ptr<SpawnState>> _spawning;
    std::map<Platform::Net::PlayerRef, Spawned> _players;
    std::map<Platform::Net::PlayerRef, Spawned> _towerBases;
};

}  // namespace Game::Multiplayer
