#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Game::Multiplayer {

// How far the join of the game world has come.
enum class JoinGameWorldState : std::int32_t {
    // The first step of the join on a server build.
    FetchServerAllocation = 0,
    // The first step elsewhere, also when no matchmaking is used.
    PollingForMatchmakerTicket = 1,
    // The match id is known; the session start attempts begin.
    StartingNetworkGame = 2,
    // The join succeeded; the event carries the match id.
    Joined = 3,
    // The character preparation failed, or an exception ended the join.
    Failed = 4,
};

// Published asynchronously at each step of the join.
class JoinGameWorldStateEventArgs {
public:
    explicit JoinGameWorldStateEventArgs(Game::Multiplayer::JoinGameWorldState state, std::string matchId = {})
        : _state(state), _matchId(std::move(matchId)) {}

    Game::Multiplayer::JoinGameWorldState JoinGameWorldState() const { return _state; }
    // Empty except in Joined.
    const std::string& MatchId() const { return _matchId; }

private:
    Game::Multiplayer::JoinGameWorldState _state;
    std::string _matchId;
};

}  // namespace Game::Multiplayer
