#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Game::Multiplayer {

// The steps of joining the game world, numbered as the status screen and analytics read them.
enum class JoinGameWorldState : std::int32_t {
    // The first step on a dedicated server.
    FetchServerAllocation = 0,
    // The first step elsewhere, also when no matchmaking is used.
    PollingForMatchmakerTicket = 1,
    // The match id is known; the session start attempts begin.
    StartingNetworkGame = 2,
    // The join succeeded; carries the match id.
    Joined = 3,
    // The character preparation failed, or an exception ended the join.
    Failed = 4,
};

// Published asynchronously at each step of a join.
struct JoinGameWorldStateEventArgs {
    JoinGameWorldStateEventArgs(JoinGameWorldState state, std::string matchId = {})
        : State(state), MatchId(std::move(matchId)) {}

    JoinGameWorldState State;
    // Empty except in Joined.
    std::string MatchId;
};

}  // namespace Game::Multiplayer
