#include "game/logs/SentryRuntimeConfiguration.h"

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"

namespace Game::Logs {

void SentryRuntimeConfiguration::Configure(std::shared_ptr<IErrorReportClient> client, LoggerFactory& loggers) {
    _client = std::move(client);
    if (!_client) {
        Platform::Log::Debug::LogWarning("SentryRuntimeConfiguration: no error-reporting client to configure");
        return;
    }
    // Held weakly: the client may outlive the handler at the very end of a run, and a
    // report that nobody can vet any more is not sent.
    std::weak_ptr<BaseLogHandler> logger = loggers.Logger();
    _client->SetBeforeSend([logger](SentryEvent sentryEvent) -> std::optional<SentryEvent> {
        const std::shared_ptr<BaseLogHandler> handler = logger.lock();
        if (!handler) return std::nullopt;
        return handler->OnBeforeSentrySend(std::move(sentryEvent));
    });
    _client->AddExceptionFilter(
        [](const std::exception_ptr& exception) { return Platform::Async::IsCancellation(exception); });
}

void SentryRuntimeConfiguration::SetUserId(const std::string& userId, const std::string& preferredName) {
    if (!_client) {
        Platform::Log::Debug::LogWarning("SentryRuntimeConfiguration: SetUserId before Configure; the user is not set");
        return;
    }
    SentryUser user;
    user.Id = userId;
    user.Username = preferredName;
    _client->SetUser(std::move(user));
}

}  // namespace Game::Logs
