#pragma once

#include <memory>
#include <string>

#include "game/logs/api/ErrorReports/IErrorReportClient.h"
#include "game/logs/api/ErrorReports/SentryEvent.h"

namespace Game::Logs {

// For code that marks its progress on the trail without holding the client: reaches the
// client of the game's log handler installed in the engine logger, so it keeps no state
// of its own. Before the game's handler is installed (or with no client) a breadcrumb
// goes nowhere, as it would with reporting off.
class ErrorReporting {
public:
    static void AddBreadcrumb(std::string message, BreadcrumbLevel level = BreadcrumbLevel::Info, SentryTags data = {});
    // The installed handler's client, or null.
    static std::shared_ptr<IErrorReportClient> CurrentClient();
};

}  // namespace Game::Logs
