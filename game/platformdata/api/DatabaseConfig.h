#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/Members.h"
#include "game/platformdata/api/BaseCloudConfig.h"

namespace Game::PlatformData {

// The GraphQL endpoint settings. The API key is a secret: the shipped content leaves it
// empty and the deployment gives it through the environment (CloudConfig::ApplyEnvironment).
class DatabaseConfig : public BaseCloudConfig {
public:
    std::string AppName = "VEZ";
    // https://<api id>.appsync-api.<region>.amazonaws.com/graphql
    std::string GraphQlEndpoint;
    // Retries after a failed attempt: a call with automatic retry makes this + 1 attempts.
    std::uint32_t QueryRetryTimes = 3;
    std::string AppSyncAPIKey;

    // Limits of every GraphQL exchange (Platform::Http::HttpRequest): connecting must end
    // within ConnectTimeoutSeconds, and an exchange in which nothing has moved for
    // StalledTransferSeconds fails; either is a transport failure that may be retried.
    // 0 lifts a limit. Ten seconds covers a slow mobile handshake; thirty outlast any pause
    // of a healthy AppSync answer, the learning stack included.
    double ConnectTimeoutSeconds = 10;
    double StalledTransferSeconds = 30;
    // The pause before each retry, in real time on the frame loop: the first is
    // RetryInitialDelaySeconds, each next one RetryDelayFactor times longer, none longer
    // than RetryMaxDelaySeconds. With three retries: 1, 2 and 4 seconds, which lets a
    // server that is restarting or shedding load recover instead of being hit again at once.
    double RetryInitialDelaySeconds = 1;
    double RetryDelayFactor = 2;
    double RetryMaxDelaySeconds = 8;
};

KORVO_JSON_MEMBERS(DatabaseConfig, Platform::Json::Member("Environments", &DatabaseConfig::Environments),
                   Platform::Json::Member("AppName", &DatabaseConfig::AppName),
                   Platform::Json::Member("GraphQlEndpoint", &DatabaseConfig::GraphQlEndpoint),
                   Platform::Json::Member("QueryRetryTimes", &DatabaseConfig::QueryRetryTimes),
                   Platform::Json::Member("AppSyncAPIKey", &DatabaseConfig::AppSyncAPIKey),
                   Platform::Json::Member("ConnectTimeoutSeconds", &DatabaseConfig::ConnectTimeoutSeconds),
                   Platform::Json::Member("StalledTransferSeconds", &DatabaseConfig::StalledTransferSeconds),
                   Platform::Json::Member("RetryInitialDelaySeconds", &DatabaseConfig::RetryInitialDelaySeconds),
                   Platform::Json::Member("RetryDelayFactor", &DatabaseConfig::RetryDelayFactor),
                   Platform::Json::Member("RetryMaxDelaySeconds", &DatabaseConfig::RetryMaxDelaySeconds))

}  // namespace Game::PlatformData
