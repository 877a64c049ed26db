#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Net/NetworkEnums.h"
#include "Platform/Net/PlayerRef.h"

namespace Platform::Net {

class NetworkRunner;

// A hello that passed the protocol, lobby and ticket-size checks, before the server's
// admission redeems its ticket. A refusal here sends its reason and no join is reported.
class NetworkConnectRequest {
public:
    explicit NetworkConnectRequest(std::vector<std::uint8_t> token) : _token(std::move(token)) {}
    // The join ticket the client sent: a secret, never logged.
    const std::vector<std::uint8_t>& ConnectionToken() const { return _token; }
    void Refuse(SessionShutdownReason reason) { _refusal = reason; }
    std::optional<SessionShutdownReason> Refusal() const { return _refusal; }

private:
    std::vector<std::uint8_t> _token;
    std::optional<SessionShutdownReason> _refusal;
};

// A client's input for one tick.
class NetworkInput {
public:
    void Set(std::span<const std::uint8_t> bytes) { _bytes.assign(bytes.begin(), bytes.end()); }
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
};

// The four ints reliable data travels under.
struct ReliableKey {
    std::int32_t A = 0, B = 0, C = 0, D = 0;
    friend bool operator==(const ReliableKey&, const ReliableKey&) = default;
};

// What a session reports; every member has an empty default, a target overrides what it needs.
class INetworkRunnerCallbacks {
public:
    virtual ~INetworkRunnerCallbacks() = default;
    virtual void OnPlayerJoined(NetworkRunner&, PlayerRef) {}
    virtual void OnPlayerLeft(NetworkRunner&, PlayerRef) {}
    // Server only, at each hello that passed the checks.
    virtual void OnConnectRequest(NetworkRunner&, NetworkConnectRequest&) {}
    // Client only: the server could not be reached or refused it.
    virtual void OnConnectFailed(NetworkRunner&, SessionShutdownReason) {}
    // Client only: the connection of a running session was lost.
    virtual void OnDisconnectedFromServer(NetworkRunner&, SessionShutdownReason) {}
    // A started session ended; never raised for a start that failed.
    virtual void OnShutdown(NetworkRunner&, SessionShutdownReason) {}
    // A client (or host) fills its input for the tick.
    virtual void OnInput(NetworkRunner&, NetworkInput&) {}
    virtual void OnReliableDataReceived(NetworkRunner&, PlayerRef, ReliableKey, std::span<const std::uint8_t>) {}
    // Server only: data a client addressed to another player, before it is relayed with
    // its true sender. False from any target refuses it (that target logs why): it
    // reaches no peer.
    virtual bool OnReliableDataRelay(NetworkRunner&, PlayerRef /*source*/, PlayerRef /*target*/, ReliableKey,
                                     std::span<const std::uint8_t>) {
        return true;
    }
};

}  // namespace Platform::Net
