/*
 * Formats a load context as one line of text; an empty id leaves its place blank.
 */
#include "game/startup/api/GameLoadingContext.h"

namespace Game::Startup {

std::string GameLoadingContext::ToString() const {
    return "StudentId: " + _studentId + ", MatchId: " + _matchId +
           ", JoinGivenMatch: " + (_joinGivenMatch ? "True" : "False");
}

}  // namespace Game::Startup
