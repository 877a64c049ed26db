#pragma once

#include <cstddef>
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
    // Every exchange ends within RequestTimeoutSeconds however it goes: a server that
    // trickles a byte at a time never stalls, and would otherwise hold the query for ever.
    // A transport failure like the two above. Two minutes bring the learning stack, the
    // largest answer at a few megabytes, over the slowest mobile link many times over.
    double RequestTimeoutSeconds = 120;
    // An answer longer than this fails its attempt as soon as that is known (no retry: it
    // would be as long the next time), and no more of it is kept. The learning stack
    // stays in the single megabytes; 32 MiB leaves it room to grow tenfold.
    std::size_t MaxResponseBytes = 32 * 1024 * 1024;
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
                   Platform::Json::Member("RequestTimeoutSeconds", &DatabaseConfig::RequestTimeoutSeconds),
                   Platform::Json::Member("MaxResponseBytes", &DatabaseConfig::MaxResponseBytes),
                   Platform::Json::Member("RetryInitialDelaySeconds", &DatabaseConfig::RetryInitialDelaySeconds),
                   Platform::Json::Member("RetryDelayFactor", &DatabaseConfig::RetryDelayFactor),
                   Platform::Json::Member("RetryMaxDelaySeconds", &DatabaseConfig::RetryMaxDelaySeconds))

}  // namespace Game::PlatformData
