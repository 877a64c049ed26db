#pragma once

#include "Platform/Bus/Subscription.h"
#include "game/logs/api/BaseLogHandler.h"

namespace Game::Logs {

// The handler of the dedicated server: always reports, and once the hosted game-services
// backend has started, tags every report "server" with its environment name.
class ServerLogHandler final : public BaseLogHandler {
public:
    static constexpr const char* ServerTag = "server";

    ServerLogHandler(std::shared_ptr<IErrorReportClient> client, UtcTimeSource clock = SystemUtcTimeSource());
    ~ServerLogHandler() override;

    std::string Prefix() const override { return "SERVER_LOG"; }
    bool LogToSentry() const override { return true; }
    // Releases the subscription to the environment event.
    void Dispose() override;

protected:
    // Subscribes (asynchronously) to GameEnvironmentInitializedEventArgs.
    void OnConstruct() override;

private:
    Platform::Bus::Subscription _environmentSubscription;
};

}  // namespace Game::Logs
