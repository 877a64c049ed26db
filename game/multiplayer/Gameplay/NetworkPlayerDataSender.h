#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Net/NetworkObject.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"
#include "game/multiplayer/api/NetworkPlayerDataSentEventArgs.h"
#include "game/ui/api/UserProfileChangeEventArgs.h"

namespace Game::Multiplayer {

// The owning client's announcement of its identity: once, as soon as the sign-in knows
// all four values, and again at each change of the display name. Each text is cut to the
// capacity of its networked string (and the name further, should the call still pass the
// layer's size limit), so the call is never dropped for its size. Every peer checks that
// the call's true sender owns this character and announces it on the bus.
class NetworkPlayerDataSender final : public CompositeSubscriberNetworkComponent {
public:
    static constexpr const char* CallName = "RPC_SendNetworkPlayerData";

    // Adds the call to the character's type: sent by the input authority, run on every
    // peer and on the sender.
    static void Declare(Platform::Net::NetworkObjectTypeInfo& type);
    // The call's arguments: the player and the four texts, each cut to its capacity, the
    // name shortened further until the call fits within maxCallBytes.
    static std::vector<std::uint8_t> EncodeArguments(Platform::Net::PlayerRef source, std::string studentId,
                                                     std::string username, std::string playerId, std::string userId,
                                                     std::size_t maxCallBytes);

    bool ShouldShareData() const { return _shouldShareData; }

    void Render() override;
    void OnRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
               std::span<const std::uint8_t> args) override;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void OnUserProfileChanged(const Game::UI::UserProfileChangeEventArgs& change);
    void Send(std::string studentId, std::string username, std::string playerId, std::string userId);

    std::shared_ptr<Game::Auth::IAuthenticationServiceCollection> _authCollection;
    std::shared_ptr<Platform::Bus::IPublisher<NetworkPlayerDataSentEventArgs>> _publisher;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::UI::UserProfileChangeEventArgs>> _profileSubscriber;
    bool _shouldShareData = false;
};

}  // namespace Game::Multiplayer
