#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Net/NetworkObject.h"
#include "game/multiplayer/Gameplay/NetworkPlayerMetadata.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"
#include "game/multiplayer/api/IGlobalPlayerMetadataProvider.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/PlayerEventArgs.h"

namespace Game::Multiplayer {

// The server's list of every player's metadata, replicated to every client. Its capacity is
// the session's player limit: a full list refuses another player's entry with a warning.
// An entry lives from its player's first identity until the despawn of the character that
// wrote it; a character replaced by a newer connection of the same player leaves the newer
// one's entry in place.
class ServerPlayerMetadataProvider final : public CompositeSubscriberNetworkComponent,
                                           public IGlobalPlayerMetadataProvider {
public:
    static constexpr const char* PropertyName = "GlobalPlayersMetadata";

    // Adds the list to the provider's type, holding at most `capacity` entries (the
    // session's player limit).
    static void Declare(Platform::Net::NetworkObjectTypeInfo& type, int capacity);

    std::shared_ptr<Game::World::IPlayerMetadata> GetPlayerInfo(const std::string& playerId) const override;
    std::vector<std::shared_ptr<Game::World::IPlayerMetadata>> GetAllPlayers() const override;

    void Spawned() override;
    void Despawned() override;
    void OnChanged(std::string_view property) override;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    using Entries = std::map<std::string, NetworkPlayerMetadata>;
    bool IsReadable() const;
    Entries Read() const;
    void OnPlayerInfoUpdated(const Game::World::PlayerInfoUpdateEventArgs& update);
    void OnEntitySpawn(const Game::World::EntitySpawnEventArgs& spawn);

    std::shared_ptr<Platform::Bus::ISubscriber<Game::World::PlayerInfoUpdateEventArgs>> _infoSubscriber;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>> _spawnSubscriber;
    std::shared_ptr<Platform::Bus::IPublisher<Game::World::PlayerMetadataListUpdateEventArgs>> _listPublisher;
    bool _spawned = false;
    // Server: the character component that wrote each entry, compared and never read.
    std::map<std::string, const Game::World::IPlayerInfo*> _writers;
};

}  // namespace Game::Multiplayer
