#pragma once

#include <optional>
#include <string>

#include "game/startup/api/GameLoadingContext.h"

namespace Game::Startup {

// Holds the context of the current game load. The context is replaced, never changed in
// place: a caller keeps the snapshot it read.
class IGameLoadingContextService {
public:
    virtual ~IGameLoadingContextService() = default;

    // None before the first InitializeContext and after ResetContext.
    virtual std::optional<Game::Startup::GameLoadingContext> GameLoadingContext() const = 0;
    // Keeps the current context when it is for this student (exact comparison), so a
    // match chosen for the student survives a new sign-in of the same student; otherwise
    // starts a new context for the student without a match.
    virtual void InitializeContext(std::string studentId) = 0;
    // Switches the current context to joining the given match. Without a context it
    // throws std::logic_error "GameLoadingContext is not initialized." and changes nothing.
    virtual void UpdateToJoinGivenMatch(std::string matchId) = 0;
    virtual void ResetContext() = 0;
};

}  // namespace Game::Startup
