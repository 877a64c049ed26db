#pragma once

#include <optional>

#include "Platform/Log/ILogHandler.h"
#include "game/logs/api/ErrorReports/SentryEvent.h"

namespace Game::Logs {

// The engine's log-handler interface plus the last word on every report.
class IGameLogHandler : public Platform::Log::ILogHandler {
public:
    // The report to send, or nothing to drop it.
    virtual std::optional<SentryEvent> OnBeforeSentrySend(SentryEvent sentryEvent) = 0;
};

}  // namespace Game::Logs
