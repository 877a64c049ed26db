/*
 * Maintains a replicated map from player id to metadata, written on the server and read on any
 * peer. Identity events from the bus add or refresh an entry, and a character's despawn event
 * removes it. Beside the map, the server remembers which component last wrote each entry, and that
 * decides whether a despawn may remove it. Changes are made on a copy of the map that is then set
 * back whole. When the property changes, peers other than a dedicated server are told through the
 * bus to read the list again.
 */
#include "game/multiplayer/Gameplay/ServerPlayerMetadataProvider.h"

#include <algorithm>
#include <cctype>

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/Gameplay/NetworkPlayerInfo.h"

namespace Game::Multiplayer {

namespace {

bool IsBlank(const std::string& text) {
    // Empty text counts as blank, since all_of is true on an empty range. The cast matters because
    // isspace is undefined for negative char values, which bytes of non-ASCII text can be.
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

}  // namespace

void ServerPlayerMetadataProvider::Declare(Platform::Net::NetworkObjectTypeInfo& type, int capacity) {
    type.Properties.push_back({PropertyName, capacity});
}

void ServerPlayerMetadataProvider::OnConstruct() {
    _infoSubscriber = Resolver().Resolve<Platform::Bus::ISubscriber<Game::World::PlayerInfoUpdateEventArgs>>();
    _spawnSubscriber = Resolver().Resolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>();
    _listPublisher = Resolver().Resolve<Platform::Bus::IPublisher<Game::World::PlayerMetadataListUpdateEventArgs>>();
}

std::vector<Platform::Bus::Subscription> ServerPlayerMetadataProvider::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    // Needs the subscribers that OnConstruct resolved. Both handlers capture this, so the returned
    // subscriptions must not outlive the provider.
    subscriptions.push_back(_infoSubscriber->Subscribe(
        [this](const Game::World::PlayerInfoUpdateEventArgs& update) { OnPlayerInfoUpdated(update); }));
    subscriptions.push_back(
        _spawnSubscriber->Subscribe([this](const Game::World::EntitySpawnEventArgs& spawn) { OnEntitySpawn(spawn); }));
    return subscriptions;
}

void ServerPlayerMetadataProvider::Spawned() {
    _spawned = true;
    // Writers belong to one spawn of the object; pointers kept from an earlier one could match an
    // unrelated component at the same address.
    _writers.clear();
}

void ServerPlayerMetadataProvider::Despawned() {
    _spawned = false;
    _writers.clear();
}

bool ServerPlayerMetadataProvider::IsReadable() const {
    const Platform::Net::NetworkObject* object = Object();
    return _spawned && object && object->IsSpawned() && object->Runner().IsRunning();
}

ServerPlayerMetadataProvider::Entries ServerPlayerMetadataProvider::Read() const {
    if (!IsReadable()) return {};
    return Platform::Net::NetworkProperty<Entries>(*Object(), PropertyName).Get();
}

std::shared_ptr<Game::World::IPlayerMetadata> ServerPlayerMetadataProvider::GetPlayerInfo(
    const std::string& playerId) const {
    const Entries entries = Read();
    // Keys are stored cut, so the lookup cuts the id the same way; otherwise an overlong id would
    // never be found.
    const auto found = entries.find(NetworkPlayerMetadata::Cut(playerId));
    if (found == entries.end()) return nullptr;
    // The caller gets its own copy, which later changes to the list do not touch.
    return std::make_shared<NetworkPlayerMetadata>(found->second);
}

std::vector<std::shared_ptr<Game::World::IPlayerMetadata>> ServerPlayerMetadataProvider::GetAllPlayers() const {
    std::vector<std::shared_ptr<Game::World::IPlayerMetadata>> players;
    for (const auto& [key, metadata] : Read()) {
        if (!IsBlank(key)) players.push_back(std::make_shared<NetworkPlayerMetadata>(metadata));
    }
    return players;
}

void ServerPlayerMetadataProvider::OnPlayerInfoUpdated(const Game::World::PlayerInfoUpdateEventArgs& update) {
    Platform::Net::NetworkObject* object = Object();
    if (!object || !object->Runner().IsServer()) {
        Platform::Log::Debug::Log("ServerPlayerMetadataProvider: a player's identity seen on a client.");
        return;
    }
    const Game::World::IPlayerInfo* info = update.PlayerInfo();
    const std::string playerId = info ? NetworkPlayerMetadata::Cut(info->PlayerId()) : std::string();
    if (IsBlank(playerId)) {
        Platform::Log::Debug::LogWarning(
            "ServerPlayerMetadataProvider: PlayerId is null or empty in OnPlayerInfoUpdated.");
        return;
    }
    if (!IsReadable()) return;
    Platform::Net::NetworkProperty<Entries> property(*object, PropertyName);
    Entries entries = property.Get();
    const int capacity = object->PropertyInfo(object->PropertyIndex(PropertyName)).Capacity;
    auto found = entries.find(playerId);
    // Only a new id can be refused: with capacity 4 and 4 entries a fifth player is turned away,
    // while a listed one is still refreshed. A capacity of 0 sets no limit here.
    if (found == entries.end() && capacity > 0 && entries.size() >= static_cast<std::size_t>(capacity)) {
        Platform::Log::Debug::LogWarning("ServerPlayerMetadataProvider: the list is full at " +
                                         std::to_string(capacity) + " players; player " + playerId + " is not listed.");
        return;
    }
    if (found != entries.end()) {
        found->second.SetPlayerId(info->PlayerId());
        found->second.SetUsername(info->Username());
        found->second.SetUserId(info->UserId());
    } else {
        entries.emplace(playerId, NetworkPlayerMetadata(*info));
    }
    property.Set(entries);
    // The latest writer takes the entry over. If component A writes p1 and then B writes p1, A's
    // despawn finds no record and leaves the entry, and B's despawn removes it.
    _writers[playerId] = info;
}

void ServerPlayerMetadataProvider::OnEntitySpawn(const Game::World::EntitySpawnEventArgs& spawn) {
    if (spawn.SpawnEventType() != Game::World::EntitySpawnEventType::DeSpawned ||
        !Game::World::EntitySpawnEventArgsExtensions::IsPlayer(spawn))
        return;
    Platform::Net::NetworkObject* object = Object();
    if (!object || !object->Runner().IsServer()) return;
    const Game::World::IPlayerInfo* info =
        spawn.SceneObject() ? spawn.SceneObject()->GetComponent<NetworkPlayerInfo>() : nullptr;
    if (!info) {
        Platform::Log::Debug::LogWarning("ServerPlayerMetadataProvider: PlayerInfo is null in OnEntitySpawn.");
        return;
    }
    // The entry goes only with the character that wrote it: a newer connection of the same
    // player may have written it since.
    auto written =
        std::find_if(_writers.begin(), _writers.end(), [info](const auto& entry) { return entry.second == info; });
    // Also reached for a character whose entry was refused or taken over, so a warning is given
    // only when its id is blank.
    if (written == _writers.end()) {
        if (IsBlank(info->PlayerId())) {
            Platform::Log::Debug::LogWarning(
                "ServerPlayerMetadataProvider: PlayerId is null or empty in OnEntitySpawn.");
        }
        return;
    }
    // The key is copied before the erase, which destroys the string it refers to.
    const std::string playerId = written->first;
    // The record goes even when the list can no longer be read, so no pointer to the departed
    // component stays behind.
    _writers.erase(written);
    if (!IsReadable()) return;
    Platform::Net::NetworkProperty<Entries> property(*object, PropertyName);
    Entries entries = property.Get();
    if (entries.erase(playerId) > 0) property.Set(entries);
}

void ServerPlayerMetadataProvider::OnChanged(std::string_view property) {
    if (property != PropertyName) return;
    const Platform::Net::NetworkObject* object = Object();
    if (!object) return;
    // A dedicated server shows no list.
    if (object->Runner().Mode() == Platform::Net::GameMode::Server) return;
    // The event is built without entries; a listener gets the current ones from GetAllPlayers or
    // GetPlayerInfo.
    if (_listPublisher) _listPublisher->Publish(Game::World::PlayerMetadataListUpdateEventArgs{});
}

}  // namespace Game::Multiplayer
