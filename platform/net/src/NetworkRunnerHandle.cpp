/*
 * Forwards queries and sends to a session's runner while that session runs, so a handle may
 * outlive it. Each call finds the runner anew through Get and keeps no pointer afterwards. Without
 * a runner, queries answer empty or None, and sends log a warning and answer NotRunning.
 */
#include "Platform/Net/NetworkRunnerHandle.h"

#include <string>

#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkRunner.h"

namespace Platform::Net {

namespace {

// The text opens the logged sentence, so it must read as its subject: "Reliable data" gives
// "Reliable data is not sent: its session has ended".
SendResult Refused(std::string_view what) {
    Log::Debug::LogWarning(std::string(what) + " is not sent: its session has ended");
    return SendResult::NotRunning;
}

}  // namespace

// The lock holds the shared slot, not the runner itself, and ends on return: use the pointer at
// once, never store it.
NetworkRunner* NetworkRunnerHandle::Get() const {
    auto session = _session.lock();
    if (!session || *session == nullptr || !(*session)->IsRunning()) return nullptr;
    return *session;
}

std::vector<PlayerRef> NetworkRunnerHandle::ActivePlayers() const {
    NetworkRunner* runner = Get();
    return runner ? runner->ActivePlayers() : std::vector<PlayerRef>{};
}

PlayerRef NetworkRunnerHandle::LocalPlayer() const {
    NetworkRunner* runner = Get();
    return runner ? runner->LocalPlayer() : PlayerRef::None();
}

SendResult NetworkRunnerHandle::SendReliableDataToServer(ReliableKey key, std::span<const std::uint8_t> data) const {
    NetworkRunner* runner = Get();
    return runner ? runner->SendReliableDataToServer(key, data) : Refused("Reliable data");
}

SendResult NetworkRunnerHandle::SendReliableDataToPlayer(PlayerRef player, ReliableKey key,
                                                         std::span<const std::uint8_t> data) const {
    NetworkRunner* runner = Get();
    return runner ? runner->SendReliableDataToPlayer(player, key, data) : Refused("Reliable data");
}

SendResult NetworkRunnerHandle::Rpc(std::uint32_t objectId, std::string_view call, std::span<const std::uint8_t> args,
                                    PlayerRef target) const {
    NetworkRunner* runner = Get();
    if (runner == nullptr) return Refused("The remote call " + std::string(call));
    NetworkObject* object = runner->FindObject(objectId);
    // An unknown id answers NotRunning too, but logs nothing here.
    if (object == nullptr) return SendResult::NotRunning;
    return runner->Rpc(*object, call, args, target);
}

}  // namespace Platform::Net
