#pragma once

#include <optional>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Net/NetworkEnums.h"

namespace Platform::Net {

// Who an admitted connection belongs to, as the sign-in verified it: the session binds
// the connection to it for as long as it lasts.
struct PlayerIdentity {
    // The identity provider's subject of the player's sign-in.
    std::string Subject;
    // The learning platform's student and user; one player per student in a session.
    std::string StudentId;
    std::string UserId;
    // The game-services player.
    std::string PlayerId;
    friend bool operator==(const PlayerIdentity&, const PlayerIdentity&) = default;
};

// A hello the server asks its admission about.
struct PlayerAdmissionRequest {
    // This session's name and lobby, which a ticket is bound to.
    std::string SessionName;
    std::string LobbyName;
    // The one-time join ticket the client sent, as its bytes. A secret: never logged.
    std::string Ticket;
};

struct PlayerAdmissionResult {
    // Set when the ticket admits its player.
    std::optional<PlayerIdentity> Identity;
    // Else why not: InvalidAuthentication for an unknown, used or foreign ticket,
    // AuthenticationTicketExpired, CustomAuthenticationFailed for a sign-in without a student.
    SessionShutdownReason Refusal = SessionShutdownReason::InvalidAuthentication;
};

// What a server asks before it admits a player: the session's traffic is not encrypted,
// so a client sends a one-time ticket instead of its sign-in, and the admission redeems
// it where it was issued. Called on the main thread; the answer completes there. The
// token is cancelled when the peer leaves, its handshake times out or the session ends:
// an answer after that is not used.
class IPlayerAdmission {
public:
    virtual ~IPlayerAdmission() = default;
    virtual Async::Task<PlayerAdmissionResult> AdmitAsync(PlayerAdmissionRequest request,
                                                          Async::CancellationToken cancellation) = 0;
};

}  // namespace Platform::Net
