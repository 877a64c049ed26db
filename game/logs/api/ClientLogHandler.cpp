/*
 * Takes all its behaviour from the base class and only times the installing: after construction,
 * before destruction.
 */
#include "game/logs/api/ClientLogHandler.h"

namespace Game::Logs {

ClientLogHandler::ClientLogHandler(std::shared_ptr<IErrorReportClient> client, UtcTimeSource clock)
    : BaseLogHandler(std::move(client), std::move(clock)) {
    Install();
}

ClientLogHandler::~ClientLogHandler() { Uninstall(); }

}  // namespace Game::Logs
