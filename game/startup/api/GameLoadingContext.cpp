#include "game/startup/api/GameLoadingContext.h"

namespace Runtime::Events {

std::string GameLoadingContext::ToString() const {
    return "StudentId: " + _studentId + ", MatchId: " + _matchId +
           ", JoinGivenMatch: " + (_joinGivenMatch ? "True" : "False");
}

}  // namespace Runtime::Events
