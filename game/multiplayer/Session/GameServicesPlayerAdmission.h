#pragma once

#include <memory>

#include "Platform/Net/IPlayerAdmission.h"
#include "Platform/Services/IJoinTickets.h"

namespace Game::Multiplayer {

// A server admits a player whose join ticket the game services redeem for this session,
// bound to the identity the player's sign-in verified there.
class GameServicesPlayerAdmission final : public Platform::Net::IPlayerAdmission {
public:
    explicit GameServicesPlayerAdmission(std::shared_ptr<Platform::Services::IJoinTickets> tickets)
        : _tickets(std::move(tickets)) {}

    Platform::Async::Task<Platform::Net::PlayerAdmissionResult> AdmitAsync(
        Platform::Net::PlayerAdmissionRequest request, Platform::Async::CancellationToken cancellation) override;

    // The session's reason for a ticket the services refused.
    static Platform::Net::SessionShutdownReason ReasonOf(Platform::Services::JoinTicketRefusal refusal);

private:
    std::shared_ptr<Platform::Services::IJoinTickets> _tickets;
};

}  // namespace Game::Multiplayer
