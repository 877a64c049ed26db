#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Platform/Net/NetworkObject.h"
#include "game/multiplayer/api/Character/NetworkCharacterSyncData.h"

namespace Game::Minimap {

// One player's slot of the minimap's networked state: four little-endian 32-bit words, the
// player's raw network object id (0: an empty slot), then world x, world z and the yaw in
// degrees, each carried as the replicated character's compressed float.
struct NetworkedMinimapEntityData {
    static constexpr std::size_t ByteCount = 16;

    std::uint32_t Id = 0;
    Game::Multiplayer::CompressedFloat PositionX;
    Game::Multiplayer::CompressedFloat PositionY;
    Game::Multiplayer::CompressedFloat Rotation;

    friend bool operator==(const NetworkedMinimapEntityData&, const NetworkedMinimapEntityData&) = default;
};

// The minimap's one networked object, a scene object of the World scene: every player's
// slot in one byte-array property, written by the server alone.
class MinimapNetworkState {
public:
    // The largest session shown; players past it are left off.
    static constexpr int MaxPlayerCount = 100;
    static constexpr std::size_t ByteCount = NetworkedMinimapEntityData::ByteCount * MaxPlayerCount;
    // The custom object type the minimap's object carries, logged as it joins a session.
    static constexpr int NetworkTypeId = 3;
    static constexpr const char* TypeName = "NetworkMinimap";
    static constexpr const char* PlayersProperty = "Players";

    // Registered by every peer of a session before it starts.
    static Platform::Net::NetworkObjectTypeInfo TypeInfo();

    // Slot `index` of the state's bytes; an empty slot for a value shorter than the state
    // (a state never written travels as no bytes).
    static NetworkedMinimapEntityData Read(std::span<const std::uint8_t> bytes, int index);
    static void Write(std::span<std::uint8_t, ByteCount> bytes, int index, const NetworkedMinimapEntityData& data);
};

}  // namespace Game::Minimap
