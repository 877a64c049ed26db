/*
 * Creates the run's log handler lazily and shares it with every caller of Logger(). The mutex
 * guards the one pointer that changes, while the options, client and clock are fixed at
 * construction and copied into whichever handler is chosen.
 */
#include "game/logs/LoggerFactory.h"

#include "game/logs/EditorLogHandler.h"
#include "game/logs/ServerLogHandler.h"
#include "game/logs/api/ClientLogHandler.h"

namespace Game::Logs {

LoggerFactory::LoggerFactory(LoggerFactoryOptions options, std::shared_ptr<IErrorReportClient> client,
                             UtcTimeSource clock)
    : _options(options), _client(std::move(client)), _clock(std::move(clock)) {}

LoggerFactory::~LoggerFactory() {
    std::shared_ptr<BaseLogHandler> logger;
    {
        // The lock covers only taking the pointer out. Dispose runs after it is released, so code
        // it triggers can call Logger() without deadlocking on this non-recursive mutex.
        std::lock_guard lock(_mutex);
        logger = std::move(_logger);
    }
    if (logger) logger->Dispose();
}

std::shared_ptr<BaseLogHandler> LoggerFactory::Logger() {
    std::lock_guard lock(_mutex);
    // Creation stays under the lock because constructing a handler also installs it in the engine
    // logger; two racing first calls must not install two.
    if (!_logger) _logger = CreatePlatformLogger(_options, _client, _clock);
    return _logger;
}

std::shared_ptr<BaseLogHandler> LoggerFactory::CreatePlatformLogger(const LoggerFactoryOptions& options,
                                                                    std::shared_ptr<IErrorReportClient> client,
                                                                    UtcTimeSource clock) {
    // The editor is tested first, so it wins when both flags are set.
    if (options.IsEditor) return std::make_shared<EditorLogHandler>(std::move(client), std::move(clock));
    if (options.IsServerBuild) return std::make_shared<ServerLogHandler>(std::move(client), std::move(clock));
    return std::make_shared<ClientLogHandler>(std::move(client), std::move(clock));
}

}  // namespace Game::Logs
