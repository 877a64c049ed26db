/*
 * Keeps a list of spawned characters and a map from player id to character that is filled from it.
 * The message handlers change the list without a lock, so they must run on one thread, while the
 * map is touched only under the mutex because lookups may come from other threads. That mutex is
 * not recursive, so a handler leaves its locked block before it calls a helper that locks. Empty
 * ids never reach the map, since both handlers return before mapping one.
 */
#include "game/world/World/AoiPlayerMappingService.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Log/Debug.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/IPlayerInfo.h"

namespace Game::World {

using Game::World::EntitySpawnEventArgs;
using Game::World::EntitySpawnEventType;
using Game::World::PlayerInfoUpdateEventArgs;
using Platform::Engine::GameObject;
using Platform::Log::Debug;

namespace {
constexpr const char* kPrefix = "PlayerIdObjectMappingService: ";
}

AoiPlayerMappingService::AoiPlayerMappingService(Platform::Di::IObjectResolver& resolver) {
    auto spawns = resolver.Resolve<Platform::Bus::ISubscriber<EntitySpawnEventArgs>>();
    auto playerInfos = resolver.Resolve<Platform::Bus::ISubscriber<PlayerInfoUpdateEventArgs>>();
    _subscriptions.Add(spawns->Subscribe([this](const EntitySpawnEventArgs& args) { OnEntitySpawn(args); }));
    _subscriptions.Add(
        playerInfos->Subscribe([this](const PlayerInfoUpdateEventArgs& args) { OnPlayerInfoUpdated(args); }));
}

// The handlers capture this, so they are unsubscribed before the list and the map are destroyed.
AoiPlayerMappingService::~AoiPlayerMappingService() { _subscriptions.Dispose(); }

bool AoiPlayerMappingService::TryGetPlayerByPlayerId(const std::string& playerId, GameObject*& player) const {
    std::lock_guard lock(_mapMutex);
    auto found = _playerIdPlayerMap.find(playerId);
    // A destroyed character reads as null and counts as not found, even while its entry is still
    // in the map. The lock covers the map only, not the life of the returned object.
    player = found == _playerIdPlayerMap.end() ? nullptr : found->second.Get();
    return player != nullptr;
}

void AoiPlayerMappingService::Dispose() {
    // Unsubscribing comes first, so that no message refills the collections once they are cleared.
    _subscriptions.Dispose();
    _spawnedPlayers.clear();
    std::lock_guard lock(_mapMutex);
    _playerIdPlayerMap.clear();
}

std::vector<GameObject*> AoiPlayerMappingService::SpawnedPlayers() const {
    std::vector<GameObject*> players;
    for (const Reference& reference : _spawnedPlayers) {
        if (GameObject* player = reference.Get()) players.push_back(player);
    }
    return players;
}

void AoiPlayerMappingService::OnEntitySpawn(const EntitySpawnEventArgs& args) {
    if (!Game::World::EntitySpawnEventArgsExtensions::IsPlayer(args)) return;
    GameObject* player = args.SceneObject();
    if (!player) return;

    if (args.SpawnEventType() == EntitySpawnEventType::Spawned) {
        // Listed even when its id is still unknown, so that a later player-info update can find
        // it.
        _spawnedPlayers.emplace_back(player);
        // The identity may have been replicated before the spawn was announced: its
        // update has come and gone, so the spawn itself maps the character.
        const std::string playerId = PlayerIdOf(*player);
        if (playerId.empty()) return;
        GameObject* mapped = nullptr;
        // A live character already mapped to the id keeps it; an entry whose object is gone fails
        // the lookup and is overwritten.
        if (!TryGetPlayerByPlayerId(playerId, mapped)) SetMapping(playerId, *player);
        return;
    }

    // Every listing of the object goes, duplicates included, and with it every entry
    // that points at it.
    std::erase_if(_spawnedPlayers,
                  [player](const Reference& reference) { return reference.Refers(player) || !reference.IsAlive(); });
    // The freed ids are collected under the lock and given out again after it, because SetMapping
    // takes the same mutex.
    std::vector<std::string> removed;
    {
        std::lock_guard lock(_mapMutex);
        for (auto entry = _playerIdPlayerMap.begin(); entry != _playerIdPlayerMap.end();) {
            // Matched by object and not by id, so an entry goes even if the character no longer
            // carries that id.
            if (entry->second.Refers(player)) {
                removed.push_back(entry->first);
                entry = _playerIdPlayerMap.erase(entry);
            } else {
                ++entry;
            }
        }
    }
    for (const std::string& playerId : removed) {
        Debug::Log(fmt::format("{}Removed player with PlayerId {}", kPrefix, playerId));
        // The leaving character is already off the list, so this search cannot hand the id back to
        // it.
        if (GameObject* other = FindSpawnedPlayer(playerId)) SetMapping(playerId, *other);
    }
}

void AoiPlayerMappingService::OnPlayerInfoUpdated(const PlayerInfoUpdateEventArgs& args) {
    const std::string playerId = args.PlayerInfo() ? args.PlayerInfo()->PlayerId() : std::string();
    if (playerId.empty()) {
        Debug::LogWarning(fmt::format("{}PlayerId is null or empty in OnPlayerInfoUpdated.", kPrefix));
        return;
    }
    // The first match in spawn order takes the id, even if another character held it until now.
    if (GameObject* player = FindSpawnedPlayer(playerId)) {
        SetMapping(playerId, *player);
        return;
    }
    {
        std::lock_guard lock(_mapMutex);
        // No listed character carries the id, so an old entry would be stale. Should one spawn
        // later with this id, OnEntitySpawn maps it.
        _playerIdPlayerMap.erase(playerId);
    }
    Debug::Log(fmt::format("{}Removed player with PlayerId {} from the mapping.", kPrefix, playerId));
}

// Dead references are purged first because the loop dereferences each character without a null
// check.
GameObject* AoiPlayerMappingService::FindSpawnedPlayer(const std::string& playerId) {
    std::erase_if(_spawnedPlayers, [](const Reference& reference) { return !reference.IsAlive(); });
    for (const Reference& reference : _spawnedPlayers) {
        GameObject* player = reference.Get();
        if (PlayerIdOf(*player) == playerId) return player;
    }
    return nullptr;
}

void AoiPlayerMappingService::SetMapping(const std::string& playerId, GameObject& player) {
    {
        std::lock_guard lock(_mapMutex);
        _playerIdPlayerMap.insert_or_assign(playerId, Reference(&player));
    }
    Debug::Log(fmt::format("{}Player with PlayerId {} set to {}", kPrefix, playerId, player.GetName()));
}

// A character without the component gives the same empty string as one whose id has not arrived,
// and callers treat both as not yet known.
std::string AoiPlayerMappingService::PlayerIdOf(const GameObject& player) {
    const auto* info = player.GetComponent<Game::World::IPlayerInfo>();
    return info ? info->PlayerId() : std::string();
}

}  // namespace Game::World
