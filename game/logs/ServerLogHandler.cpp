/*
 * Adds a server tag to the shared handler behaviour. Construction installs the handler, the later
 * OnConstruct subscribes to the environment event, and the event's arrival sets the tag on the
 * client's scope.
 */
#include "game/logs/ServerLogHandler.h"

#include "Platform/Bus/Interfaces.h"
#include "game/world/api/GameEnvironmentInitializedEventArgs.h"

namespace Game::Logs {

using Game::World::GameEnvironmentInitializedEventArgs;

ServerLogHandler::ServerLogHandler(std::shared_ptr<IErrorReportClient> client, UtcTimeSource clock)
    : BaseLogHandler(std::move(client), std::move(clock)) {
    // Last step of construction: from here lines can arrive, and they need this class's Prefix and
    // LogToSentry.
    Install();
}

ServerLogHandler::~ServerLogHandler() {
    _environmentSubscription.Dispose();
    Uninstall();
}

// Ends only the subscription; the handler stays installed and goes on logging until it is
// destroyed.
void ServerLogHandler::Dispose() { _environmentSubscription.Dispose(); }

void ServerLogHandler::OnConstruct() {
    auto subscriber = Resolver()->Resolve<Platform::Bus::IAsyncSubscriber<GameEnvironmentInitializedEventArgs>>();
    _environmentSubscription = subscriber->Subscribe(
        [client = Client()](Platform::Bus::IAsyncSubscriber<GameEnvironmentInitializedEventArgs>::MessagePtr message,
                            Platform::Async::CancellationToken) {
            if (client) client->SetTag(ServerTag, message->GameInitializationResult().EnvironmentName());
            return Platform::Async::CompletedTask();
        });
}

}  // namespace Game::Logs
