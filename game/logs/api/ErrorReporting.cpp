/*
 * Finds the client through whichever handler the engine logger holds at the moment of the call.
 */
#include "game/logs/api/ErrorReporting.h"

#include "Platform/Log/Debug.h"
#include "game/logs/api/BaseLogHandler.h"

namespace Game::Logs {

std::shared_ptr<IErrorReportClient> ErrorReporting::CurrentClient() {
    // The cast gives null for no handler or one of another kind, even if that one forwards to the
    // game's handler; breadcrumbs are then dropped.
    auto* handler = dynamic_cast<BaseLogHandler*>(Platform::Log::Debug::Handler());
    return handler ? handler->Client() : nullptr;
}

void ErrorReporting::AddBreadcrumb(std::string message, BreadcrumbLevel level, SentryTags data) {
    const std::shared_ptr<IErrorReportClient> client = CurrentClient();
    if (!client) return;
    Breadcrumb breadcrumb;
    breadcrumb.Message = std::move(message);
    breadcrumb.Level = level;
    breadcrumb.Data = std::move(data);
    client->AddBreadcrumb(std::move(breadcrumb));
}

}  // namespace Game::Logs
