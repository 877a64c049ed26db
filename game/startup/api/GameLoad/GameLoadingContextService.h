#pragma once

#include <optional>
#include <string>

#include "game/startup/api/GameLoad/IGameLoadingContextService.h"

namespace Runtime::GameLoad {

class GameLoadingContextService final : public IGameLoadingContextService {
public:
    std::optional<Runtime::Events::GameLoadingContext> GameLoadingContext() const override { return _context; }
    void InitializeContext(std::string studentId) override;
    void UpdateToJoinGivenMatch(std::string matchId) override;
    void ResetContext() override { _context.reset(); }

private:
    std::optional<Runtime::Events::GameLoadingContext> _context;
};

}  // namespace Runtime::GameLoad
