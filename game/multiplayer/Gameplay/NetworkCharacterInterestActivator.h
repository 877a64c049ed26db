#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/PlayerRef.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"
#include "game/multiplayer/api/INetworkPlayerGridService.h"

namespace Game::Multiplayer {

class AoIPlayer;

// Makes the player characters near this one interesting to its owner together with their
// surroundings. Every server tick it asks the grid for the characters within its area of
// interest, marks the owner always interested in the ones that came in (and clears the mark
// of the ones that left) and tells the owner both lists; the owner's client shows the
// characters that came in and hides the ones that left. It subscribes to nothing.
class NetworkCharacterInterestActivator final : public CompositeSubscriberNetworkComponent {
public:
    static constexpr const char* InterestEnterCall = "RPC_InterestEnter";
    static constexpr const char* InterestExitCall = "RPC_InterestExit";

    // What the character's object type declares, in this order.
    static std::vector<Platform::Net::NetworkRpcInfo> NetworkCalls();
    // The most players one call lists: a call's object (4 bytes), number (2) and list count
    // (4) leave room for this many 4-byte players within maxRpcBytes (125 at 512).
    static std::size_t MaxPlayersPerCall(int maxRpcBytes);
    // The arguments of the calls that list the players, in player order, each within
    // maxRpcBytes.
    static std::vector<std::vector<std::uint8_t>> EncodeCalls(const std::set<Platform::Net::PlayerRef>& players,
                                                              int maxRpcBytes);

    void FixedUpdateNetwork() override;
    void Despawned() override;
    void OnRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
               std::span<const std::uint8_t> args) override;

    const std::set<Platform::Net::PlayerRef>& PlayersOfInterest() const { return _previous; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    void Mark(Platform::Net::NetworkObject& object, const std::set<Platform::Net::PlayerRef>& players,
              bool alwaysInterested) const;
    void Tell(Platform::Net::NetworkObject& object, const char* call,
              const std::set<Platform::Net::PlayerRef>& players) const;
    static void Show(Platform::Net::NetworkObject& object, std::span<const std::uint8_t> args, bool active);

    std::shared_ptr<INetworkPlayerGridService> _grid;
    std::set<Platform::Net::PlayerRef> _previous, _current, _entered, _exited;
};

}  // namespace Game::Multiplayer
