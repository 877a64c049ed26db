#pragma once

#include <optional>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Platform::Services {

// Who a redeemed ticket was issued to, as the sign-in verified it.
struct JoinIdentity {
    // The identity provider's subject of the sign-in token.
    std::string Subject;
    // The learning platform's student and user of that sign-in.
    std::string StudentId;
    std::string UserId;
    // The game-services player.
    std::string PlayerId;
};

enum class JoinTicketRefusal {
    // Never issued, already redeemed, or issued for another session.
    Invalid,
    Expired,
    // Issued to a sign-in that names no student.
    NoStudent,
};

struct JoinTicketRedemption {
    // Set when the ticket was admitted.
    std::optional<JoinIdentity> Identity;
    JoinTicketRefusal Refusal = JoinTicketRefusal::Invalid;
};

// One-time tickets that let a signed-in player join one session: the session's traffic is
// not encrypted, so a ticket travels there instead of a sign-in token. A ticket is random,
// used once, bound to its player's verified identity and the session's name, and expires.
// Tickets are secrets: never logged. Calls are made on the main thread and complete there;
// failures raise ServicesException.
class IJoinTickets {
public:
    virtual ~IJoinTickets() = default;
    // The signed-in player's ticket for the session; NotSignedIn without a valid sign-in.
    virtual Async::Task<std::string> IssueJoinTicketAsync(std::string sessionName,
                                                          Async::CancellationToken cancellation) = 0;
    // Redeems a ticket a joining player sent for the session, at most once; the server
    // that redeems it need not be signed in.
    virtual Async::Task<JoinTicketRedemption> RedeemJoinTicketAsync(std::string ticket, std::string sessionName,
                                                                    Async::CancellationToken cancellation) = 0;
};

}  // namespace Platform::Services
