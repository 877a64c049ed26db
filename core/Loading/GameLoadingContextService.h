/*
 * Holds the current loading context in one optional, which the methods set up, redirect to a match
 * or clear.
 */
#pragma once

#include <optional>
#include <string>

#include "core/Loading/IGameLoadingContextService.h"

namespace Runtime::Loading {

class GameLoadingContextService final : public IGameLoadingContextService {
public:
    // Returns a copy, so changing it does not alter the service; empty after ResetContext.
    std::optional<Runtime::Events::GameLoadingContext> GameLoadingContext() const override { return _context; }
    void InitializeContext(std::string studentId) override;
    void UpdateToJoinGivenMatch(std::string matchId) override;
    void ResetContext() override { _context.reset(); }

private:
    std::optional<Runtime::Events::GameLoadingContext> _context;
};

}  // namespace Runtime::Loading
