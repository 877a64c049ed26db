/*
 * Replaces the stored context as a whole on each change; setting a match requires an initialized
 * context.
 */
#include "game/startup/api/GameLoad/GameLoadingContextService.h"

#include <stdexcept>
#include <utility>

namespace Game::Startup {

void GameLoadingContextService::InitializeContext(std::string studentId) {
    // Signing in again as the same student keeps the context, including its match.
    if (_context && _context->StudentId() == studentId) return;
    _context = Game::Startup::GameLoadingContext(std::move(studentId), std::string(), false);
}

void GameLoadingContextService::UpdateToJoinGivenMatch(std::string matchId) {
    if (!_context) throw std::logic_error("GameLoadingContext is not initialized.");
    _context = _context->WithMatch(std::move(matchId));
}

}  // namespace Game::Startup
