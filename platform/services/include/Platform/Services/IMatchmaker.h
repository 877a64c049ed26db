#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Platform::Services {

// What the matchmaker decided for a ticket. The numbers are the matchmaker's own and
// travel to the game's error texts.
enum class MatchmakerAssignmentStatus {
    Timeout = 1,
    Failed = 2,
    InProgress = 3,
    Found = 4,
};

struct MatchmakerAssignment {
    MatchmakerAssignmentStatus Status = MatchmakerAssignmentStatus::InProgress;
    // Why it failed, or timed out.
    std::string Message;
    // The match found; empty before Found.
    std::string MatchId;
};

// A ticket's status: none while the matchmaker has no answer for it yet.
struct MatchmakerTicketStatus {
    std::optional<MatchmakerAssignment> Assignment;
};

struct MatchmakerPlayer {
    // The signed-in game-services player id.
    std::string Id;
};

struct MatchmakerTicketOptions {
    std::string QueueName;
    std::map<std::string, std::string> Attributes;
};

// Finds a match for a ticket of players. A server build's ticket (the client library
// knows it is one) opens a match of its queue and application version (the attribute
// "appversion") for the players' tickets to be assigned to; a player's ticket is assigned
// a match of its queue and version with room (InProgress until then), or times out after
// its queue's time. A match's server names its session "mm-" and the match id.
// Calls are made on the main thread and complete there; failures raise ServicesException.
class IMatchmaker {
public:
    virtual ~IMatchmaker() = default;
    // Answers the new ticket's id.
    virtual Async::Task<std::string> CreateTicketAsync(std::vector<MatchmakerPlayer> players,
                                                       MatchmakerTicketOptions options,
                                                       Async::CancellationToken cancellation) = 0;
    virtual Async::Task<MatchmakerTicketStatus> GetTicketAsync(std::string ticketId,
                                                               Async::CancellationToken cancellation) = 0;
    // A ticket nobody polls any more; deleting an unknown one does nothing.
    virtual Async::Task<void> DeleteTicketAsync(std::string ticketId, Async::CancellationToken cancellation) = 0;
};

}  // namespace Platform::Services
