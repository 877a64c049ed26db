/*
 * Decides whether a server lets a player in: AdmitAsync redeems the request's join ticket for the
 * named session and answers either the identity behind it with Ok, or no identity with the reason
 * that ReasonOf maps from the refusal.
 */
#include "game/multiplayer/Session/GameServicesPlayerAdmission.h"

namespace Game::Multiplayer {

using Platform::Net::SessionShutdownReason;
using Platform::Services::JoinTicketRefusal;

SessionShutdownReason GameServicesPlayerAdmission::ReasonOf(JoinTicketRefusal refusal) {
    switch (refusal) {
        case JoinTicketRefusal::Expired:
            return SessionShutdownReason::AuthenticationTicketExpired;
        case JoinTicketRefusal::NoStudent:
            return SessionShutdownReason::CustomAuthenticationFailed;
        // Leaves the switch instead of returning, so a refusal none of the cases names is also
        // answered with InvalidAuthentication.
        case JoinTicketRefusal::Invalid:
            break;
    }
    return SessionShutdownReason::InvalidAuthentication;
}

Platform::Async::Task<Platform::Net::PlayerAdmissionResult> GameServicesPlayerAdmission::AdmitAsync(
    Platform::Net::PlayerAdmissionRequest request, Platform::Async::CancellationToken cancellation) {
    // A failure of the services themselves goes to the runner, which refuses and logs it.
    auto redeem = _tickets->RedeemJoinTicketAsync(request.Ticket, request.SessionName, cancellation);
    const Platform::Services::JoinTicketRedemption redemption = co_await redeem;
    // The refusal is read only when there is no identity; a redemption with one is admitted
    // whatever its refusal field holds.
    if (!redemption.Identity)
        co_return Platform::Net::PlayerAdmissionResult{std::nullopt, ReasonOf(redemption.Refusal)};
    const auto& identity = *redemption.Identity;
    co_return Platform::Net::PlayerAdmissionResult{
        Platform::Net::PlayerIdentity{identity.Subject, identity.StudentId, identity.UserId, identity.PlayerId},
        SessionShutdownReason::Ok};
}

}  // namespace Game::Multiplayer
