#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "Platform/Net/INetworkRunnerCallbacks.h"
#include "Platform/Net/ITransport.h"
#include "Platform/Net/PlayerRef.h"
#include "Platform/Net/SendResult.h"

namespace Platform::Net {

class NetworkRunner;
class NetworkObject;

// One peer gaining an object it did not hold (a late joiner, or a player whose interest
// takes the object back): after the object's whole current properties, the server asks
// each of the object's behaviours to send what it sent when the object spawned, to this
// peer alone. What is sent here arrives after those properties and before the peer's
// interest-enter notice.
class NetworkCatchUp {
public:
    NetworkCatchUp(const NetworkCatchUp&) = delete;
    NetworkCatchUp& operator=(const NetworkCatchUp&) = delete;

    // The player gaining the object.
    PlayerRef Player() const { return _player; }
    // A declared remote call of the object, run on this peer alone whatever the call's
    // targets, from the server; refused past MaxRpcBytes or for an undeclared call.
    SendResult Rpc(std::string_view call, std::span<const std::uint8_t> args);
    // Reliable data to this peer alone, from the server; at most MaxReliablePayloadBytes.
    SendResult SendReliableData(ReliableKey key, std::span<const std::uint8_t> data);

private:
    friend class NetworkRunner;
    NetworkCatchUp(NetworkRunner& runner, NetworkObject& object, PlayerRef player, PeerId peer)
        : _runner(runner), _object(object), _player(player), _peer(peer) {}

    NetworkRunner& _runner;
    NetworkObject& _object;
    PlayerRef _player;
    PeerId _peer;
};

}  // namespace Platform::Net
