#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Platform/Net/INetworkRunnerCallbacks.h"
#include "Platform/Net/PlayerRef.h"
#include "Platform/Net/SendResult.h"

namespace Platform::Net {

class NetworkRunner;
class NetworkObject;

// A runner as held by the services that outlive its session: once the session ended
// (or the runner went) it answers as no runner: not running, no players, every send
// refused with a log line; it never reaches a runner that is gone.
class NetworkRunnerHandle {
public:
    NetworkRunnerHandle() = default;
    explicit NetworkRunnerHandle(std::weak_ptr<NetworkRunner*> session) : _session(std::move(session)) {}

    // The runner while its session runs, else none.
    NetworkRunner* Get() const;
    bool IsRunning() const { return Get() != nullptr; }
    std::vector<PlayerRef> ActivePlayers() const;
    PlayerRef LocalPlayer() const;
    SendResult SendReliableDataToServer(ReliableKey key, std::span<const std::uint8_t> data) const;
    SendResult SendReliableDataToPlayer(PlayerRef player, ReliableKey key, std::span<const std::uint8_t> data) const;
    SendResult Rpc(std::uint32_t objectId, std::string_view call, std::span<const std::uint8_t> args,
                   PlayerRef target = {}) const;

private:
    std::weak_ptr<NetworkRunner*> _session;
};

}  // namespace Platform::Net
