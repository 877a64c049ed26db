#pragma once

#include <memory>
#include <string>

#include "game/logs/LoggerFactory.h"
#include "game/logs/api/ErrorReports/IErrorReportClient.h"

namespace Game::Logs {

// The run-time hooks of the error-reporting client, and the report user. The root scope
// registers the one instance; the analytics subscriber calls SetUserId at sign-in.
class SentryRuntimeConfiguration {
public:
    // Puts the run's log handler (made now when it does not exist yet) in front of every
    // report, drops every cancellation (OperationCanceledException and its subtypes)
    // before it becomes a report, and keeps the client for SetUserId.
    void Configure(std::shared_ptr<IErrorReportClient> client, LoggerFactory& loggers);

    // Every later report carries {Id = userId, Username = preferredName}.
    void SetUserId(const std::string& userId, const std::string& preferredName);

private:
    std::shared_ptr<IErrorReportClient> _client;
};

}  // namespace Game::Logs
