/*
 * Holds at most one load context, absent until InitializeContext and again after ResetContext.
 */
#pragma once

#include <optional>
#include <string>

#include "game/startup/api/GameLoad/IGameLoadingContextService.h"

namespace Game::Startup {

class GameLoadingContextService final : public IGameLoadingContextService {
public:
    // Returns a copy, so a context already handed out does not follow later updates.
    std::optional<Game::Startup::GameLoadingContext> GameLoadingContext() const override { return _context; }
    void InitializeContext(std::string studentId) override;
    void UpdateToJoinGivenMatch(std::string matchId) override;
    void ResetContext() override { _context.reset(); }

private:
    std::optional<Game::Startup::GameLoadingContext> _context;
};

}  // namespace Game::Startup
