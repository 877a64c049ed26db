/*
 * Carries the minimap's player list both ways through one networked byte property. On the server,
 * each network tick encodes the spawner's players into a fresh buffer and hands it to the
 * networked object. On any peer, a read decodes those bytes into a reused list, with the local
 * character's live pose in place of its replicated one. The services come from OnConstruct and
 * each may be missing, which leaves the affected part empty. Without a bound object a write does
 * nothing, while a read throws.
 */
#include "game/minimap/NetworkMinimapEntityProvider.h"

#include <array>
#include <span>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Net/StartGameArgs.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"

namespace Game::Minimap {

using Game::Multiplayer::CompressedFloat;
using Game::Multiplayer::NetworkObjectComponent;
using Platform::Engine::GameObject;

namespace {

// A byte array travels as its u32 length and its bytes.
constexpr std::size_t LengthBytes = 4;

// Gives 0 for a null object, one without the component, or one whose component has no networked
// object yet. 0 also marks an empty slot, so such a player uses up a slot on the server that
// readers then skip.
std::uint32_t NetworkIdOf(const GameObject* object) {
    const auto* binding = object ? object->GetComponent<NetworkObjectComponent>() : nullptr;
    const Platform::Net::NetworkObject* networked = binding ? binding->Object() : nullptr;
    return networked ? networked->Id() : 0;
}

float YawOf(const GameObject& object) { return object.GetTransform().GetRotation().EulerAngles().y; }

}  // namespace

void NetworkMinimapEntityProvider::OnConstruct() {
    _spawner = Resolver().TryResolve<Game::Multiplayer::IMultiplayerPlayerSpawner>();
    _roamingPlayer = Resolver().TryResolve<Game::Character::IRoamingPlayer>();
    // A shared world hands its scenes' networked objects to each session; alone there is
    // no registry and the minimap stays empty.
    _registry = Resolver().TryResolve<Game::Multiplayer::ISceneNetworkObjectRegistry>();
    if (_registry) _registry->Register(*this);
    // Room for a full session up front: clearing and swapping keep the capacity, so these lists
    // need not grow during ticks and reads.
    _playerInfoList.reserve(MaxPlayerCount);
    _writtenIds.reserve(MaxPlayerCount);
    _scratchIds.reserve(MaxPlayerCount);
}

std::vector<Platform::Bus::Subscription> NetworkMinimapEntityProvider::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    auto ready = Resolver().TryResolve<Platform::Bus::ISubscriber<Game::Multiplayer::NetworkRunnerReadyEventArgs>>();
    if (!ready) return subscriptions;
    subscriptions.push_back(ready->Subscribe([this](const Game::Multiplayer::NetworkRunnerReadyEventArgs&) {
        // Forgetting the ids makes the first tick with players log its entries again, even if the
        // ids equal those written before the runner became ready.
        _writtenIds.clear();
        Platform::Log::Debug::Log("NetworkTypeId: " + std::to_string(MinimapNetworkState::NetworkTypeId));
    }));
    return subscriptions;
}

void NetworkMinimapEntityProvider::OnDestroy() {
    if (_registry) _registry->Unregister(*this);
    _registry.reset();
    CompositeSubscriberNetworkComponent::OnDestroy();
}

// Builds the whole value anew, so slots after the last player stay zero and a player who left
// needs no clearing. With 3 players, slots 0 to 2 are filled and the other 97 read back as empty.
void NetworkMinimapEntityProvider::UpdatePlayerList() {
    Platform::Net::NetworkObject* object = Object();
    if (!object || !object->IsSpawned()) return;
    const Platform::Net::NetworkRunner& runner = object->Runner();
    // FixedUpdateNetwork calls in without asking which peer it is on, so this test is what keeps a
    // client from writing.
    if (!runner.IsRunning() || !runner.IsServer()) return;
    const int index = object->PropertyIndex(MinimapNetworkState::PlayersProperty);
    if (index < 0) return;

    std::vector<std::uint8_t> encoded(LengthBytes + MinimapNetworkState::ByteCount, 0);
    const auto length = static_cast<std::uint32_t>(MinimapNetworkState::ByteCount);
    // The length goes out lowest byte first: 1600 is 0x640, giving 40 06 00 00.
    for (std::size_t i = 0; i < LengthBytes; ++i) encoded[i] = static_cast<std::uint8_t>(length >> (8u * i));
    // Starts past the length, so slot offsets count from 0. A fixed-size span needs exactly
    // ByteCount bytes behind it, which the allocation above provides.
    std::span<std::uint8_t, MinimapNetworkState::ByteCount> slots(encoded.data() + LengthBytes,
                                                                  MinimapNetworkState::ByteCount);
    _scratchIds.clear();
    if (_spawner) {
        int written = 0;
        for (const GameObject* player : _spawner->GetPlayers()) {
            if (written >= MaxPlayerCount) break;
            // A null entry takes no slot, as the slot number advances only with a write; the limit
            // therefore counts written players.
            if (!player) continue;
            const Platform::Engine::Vector3 position = player->GetTransform().GetPosition();
            const NetworkedMinimapEntityData data{NetworkIdOf(player), CompressedFloat::FromFloat(position.x),
                                                  CompressedFloat::FromFloat(position.z),
                                                  CompressedFloat::FromFloat(YawOf(*player))};
            MinimapNetworkState::Write(slots, written++, data);
            _scratchIds.push_back(data.Id);
        }
    }
    // Written even without a spawner or players, since that is what empties the slots of those who
    // left. The span points into this buffer, so it must not be used after the move.
    object->WriteEncoded(index, std::move(encoded));
    // Only ids are compared, in order: moving or turning logs nothing, but {7, 9} followed by {9,
    // 7} does.
    if (_scratchIds != _writtenIds) {
        _writtenIds.swap(_scratchIds);
        std::vector<MinimapEntity> entries;
        const std::vector<GameObject*> players = _spawner ? _spawner->GetPlayers() : std::vector<GameObject*>();
        for (const GameObject* player : players) {
            // The same limit and null test as above, so the logged entries match the ids just
            // written.
            if (static_cast<int>(entries.size()) >= MaxPlayerCount) break;
            if (!player) continue;
            const Platform::Engine::Vector3 position = player->GetTransform().GetPosition();
            entries.push_back({MinimapIconType::Player,
                               std::to_string(NetworkIdOf(player)),
                               false,
                               {position.x, position.z},
                               YawOf(*player)});
        }
        Platform::Log::Debug::Log(FormatMinimapEntries(entries));
    }
}

// The list is cleared before the object is checked, so even a call that throws empties the list an
// earlier caller may still refer to.
const std::vector<MinimapEntity>& NetworkMinimapEntityProvider::GetPlayersInfo() {
    _playerInfoList.clear();
    Platform::Net::NetworkObject* object = Object();
    if (!object) {
        throw Platform::Net::InvalidOperationException(
            "Error when accessing NetworkMinimapEntityProvider.Players. Networked properties can only be accessed "
            "when Spawned() has been called.");
    }
    const int index = object->PropertyIndex(MinimapNetworkState::PlayersProperty);
    if (index < 0) return _playerInfoList;
    const std::vector<std::uint8_t>& encoded = object->ReadEncoded(index);
    // Taking a subspan past the end would be undefined, so a value too short for its length
    // becomes an empty span, for which Read answers empty slots.
    const std::span<const std::uint8_t> slots = encoded.size() >= LengthBytes
                                                    ? std::span<const std::uint8_t>(encoded).subspan(LengthBytes)
                                                    : std::span<const std::uint8_t>();

    const GameObject* local = _roamingPlayer ? _roamingPlayer->PlayerObject() : nullptr;
    // 0 when there is no local character or it has no networked object; since slots with id 0 are
    // skipped below, no entry is then marked local.
    const std::uint32_t localId = NetworkIdOf(local);
    for (int slot = 0; slot < MaxPlayerCount; ++slot) {
        const NetworkedMinimapEntityData data = MinimapNetworkState::Read(slots, slot);
        // Skips rather than stops, because a player written without an id can leave an empty slot
        // between filled ones.
        if (data.Id == 0) continue;
        MinimapEntity entity{MinimapIconType::Player, std::to_string(data.Id), data.Id == localId, {}, 0.0f};
        if (entity.IsLocal && local) {
            // The own character as it stands now, not as the server last saw it.
            const Platform::Engine::Vector3 position = local->GetTransform().GetPosition();
            entity.Position = {position.x, position.z};
            entity.Rotation = YawOf(*local);
        } else {
            entity.Position = {data.PositionX.ToFloat(), data.PositionY.ToFloat()};
            entity.Rotation = data.Rotation.ToFloat();
        }
        _playerInfoList.push_back(std::move(entity));
    }
    return _playerInfoList;
}

}  // namespace Game::Minimap
