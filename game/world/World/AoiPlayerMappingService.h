#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/world/World/IPlayerMappingService.h"
#include "game/world/World/SceneObjectReference.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/PlayerEventArgs.h"

namespace Game::World {

// Joins the player characters this client sees (they come and go with the area of
// interest) with the players' replicated identities, which arrive on their own.
//   inputs: player spawn and despawn messages, player-info updates (main thread);
//   state:  the spawned characters in spawn order, and the map from player id to
//           character; both hold references that read null once the object is gone;
//   output: TryGetPlayerByPlayerId answers from the map (from any thread).
// A character is mapped when an update names its player and also when it spawns already
// carrying its identity, so one that appears after its player's last update is found.
// When a mapped character leaves, another character of the same player that is still
// there takes its place; otherwise the first character in spawn order wins.
class AoiPlayerMappingService final : public IPlayerMappingService,
                                      public Platform::Di::IStartable,
                                      public Platform::Di::IDisposable {
public:
    explicit AoiPlayerMappingService(Platform::Di::IObjectResolver& resolver);
    ~AoiPlayerMappingService() override;

    bool TryGetPlayerByPlayerId(const std::string& playerId, Platform::Engine::GameObject*& player) const override;

    // Subscribed already at construction, so it hears every spawn from start-up.
    void Start() override {}
    // Drops the subscriptions and forgets every character.
    void Dispose() override;

    // The characters currently listed as spawned, in spawn order (destroyed ones left out).
    std::vector<Platform::Engine::GameObject*> SpawnedPlayers() const;

private:
    using Reference = SceneObjectReference<Platform::Engine::GameObject>;

    void OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args);
    void OnPlayerInfoUpdated(const Game::World::PlayerInfoUpdateEventArgs& args);

    // The first live spawned character whose identity carries the id; drops dead entries.
    Platform::Engine::GameObject* FindSpawnedPlayer(const std::string& playerId);
    void SetMapping(const std::string& playerId, Platform::Engine::GameObject& player);
    static std::string PlayerIdOf(const Platform::Engine::GameObject& player);

    std::vector<Reference> _spawnedPlayers;
    mutable std::mutex _mapMutex;
    std::map<std::string, Reference> _playerIdPlayerMap;
    Platform::Bus::SubscriptionBag _subscriptions;
};

}  // namespace Game::World
