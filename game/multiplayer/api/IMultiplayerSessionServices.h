#pragma once

#include <optional>
#include <string>

#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"

namespace Game::Multiplayer {

// Ends the running session on request.
class IMultiplayerDisconnectionService {
public:
    virtual ~IMultiplayerDisconnectionService() = default;
    // "Runner is null" without a ready session.
    virtual Platform::Async::Task<Base::Results::APIResponse<>> DisconnectAsync() = 0;
};

// The match this client joined last.
class IMultiplayerMatchInfoProvider {
public:
    virtual ~IMultiplayerMatchInfoProvider() = default;
    // None until a match was joined.
    virtual std::optional<std::string> MatchId() const = 0;
};

// Moves this client to another match (a friend's).
class IMultiplayerMatchJoinService {
public:
    virtual ~IMultiplayerMatchJoinService() = default;
    // Success once the current session was asked to end; the reload that follows joins it.
    virtual Platform::Async::Task<Base::Results::APIResponse<>> StartMatchJoinAsync(std::string matchId) = 0;
};

// A match id as the matchmaker gives it: 1 to maxLength letters, digits, '-' or '_'.
// Anything else (empty, which would name the strangers' session "mm-", too long, or with
// other characters) is refused before it names a session.
bool IsValidMatchId(const std::string& matchId, int maxLength);

}  // namespace Game::Multiplayer
