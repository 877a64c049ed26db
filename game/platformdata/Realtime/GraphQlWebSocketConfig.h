#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Json/Members.h"

namespace Game::PlatformData {

// The settings of the real-time subscription client. Read-only once loaded; without a
// registered instance the client uses these defaults with the environment applied.
struct GraphQlWebSocketConfig {
    // Point the client at another real-time endpoint (the local stand-in) and the host
    // its authorisation names.
    static constexpr std::string_view EndpointVariable = "KORVO_GRAPHQL_REALTIME_ENDPOINT";
    static constexpr std::string_view HostVariable = "KORVO_GRAPHQL_REALTIME_HOST";

    // The hosted service's domains in the configured endpoint's region: the GraphQL API
    // is "<api id>.<GraphQlHostDomain>", its real-time endpoint "<api id>.<GraphQlWebSocketHostDomain>".
    std::string GraphQlHostDomain = "appsync-api.us-east-1.amazonaws.com";
    std::string GraphQlWebSocketHostDomain = "appsync-realtime-api.us-east-1.amazonaws.com";
    // Empty: "wss://<api id>.<GraphQlWebSocketHostDomain>/graphql". Plain ws:// is only
    // ever accepted to the loopback host.
    std::string RealtimeEndpoint;
    // Empty: "<api id>.<GraphQlHostDomain>".
    std::string Host;

    // Reconnects after a drop wait BaseDelayMilliseconds, then BackoffMultiplier times
    // longer each (1, 2, 4 s), none longer than MaxDelayMilliseconds. After MaxRetries
    // the give-up is logged once and the client goes on every MaxDelayMilliseconds, so an
    // outage of any length ends in a connection again. Counted in game time. A start the
    // server refused is tried again on the same schedule.
    int MaxRetries = 3;
    double BaseDelayMilliseconds = 1000;
    double MaxDelayMilliseconds = 30000;
    double BackoffMultiplier = 2.0;

    // The keep-alive window when an acknowledgement gives none (or 0): the hosted
    // service's own default of five minutes.
    std::int64_t DefaultConnectionTimeoutMs = 300000;
    // An open connection that is not acknowledged within this is closed and retried (0
    // or less: no limit). The hosted service answers "connection_init" within a second.
    double ConnectionAckTimeoutSeconds = 10;
    // The socket's limits for reaching the server and for the upgrade.
    double ConnectTimeoutSeconds = 10;
    double HandshakeTimeoutSeconds = 10;
    // At quit and at sign-out every subscription is stopped and the connection closed
    // normally (1000); the server's answering close is waited for this long in real time,
    // then the quit goes on without it. The hosted service answers within milliseconds;
    // two seconds cover a slow mobile link and stay far inside the program's own stop limit.
    double CloseGraceSeconds = 2;

    using VariableLookup = std::function<std::optional<std::string>(std::string_view name)>;
    // A non-empty KORVO_GRAPHQL_REALTIME_ENDPOINT replaces RealtimeEndpoint, a non-empty
    // KORVO_GRAPHQL_REALTIME_HOST replaces Host. Without a lookup the process environment is read.
    void ApplyEnvironment(const VariableLookup& lookup = {});
};

KORVO_JSON_MEMBERS(
    GraphQlWebSocketConfig, Platform::Json::Member("GraphQlHostDomain", &GraphQlWebSocketConfig::GraphQlHostDomain),
    Platform::Json::Member("GraphQlWebSocketHostDomain", &GraphQlWebSocketConfig::GraphQlWebSocketHostDomain),
    Platform::Json::Member("RealtimeEndpoint", &GraphQlWebSocketConfig::RealtimeEndpoint),
    Platform::Json::Member("Host", &GraphQlWebSocketConfig::Host),
    Platform::Json::Member("MaxRetries", &GraphQlWebSocketConfig::MaxRetries),
    Platform::Json::Member("BaseDelayMilliseconds", &GraphQlWebSocketConfig::BaseDelayMilliseconds),
    Platform::Json::Member("MaxDelayMilliseconds", &GraphQlWebSocketConfig::MaxDelayMilliseconds),
    Platform::Json::Member("BackoffMultiplier", &GraphQlWebSocketConfig::BackoffMultiplier),
    Platform::Json::Member("DefaultConnectionTimeoutMs", &GraphQlWebSocketConfig::DefaultConnectionTimeoutMs),
    Platform::Json::Member("ConnectionAckTimeoutSeconds", &GraphQlWebSocketConfig::ConnectionAckTimeoutSeconds),
    Platform::Json::Member("ConnectTimeoutSeconds", &GraphQlWebSocketConfig::ConnectTimeoutSeconds),
    Platform::Json::Member("HandshakeTimeoutSeconds", &GraphQlWebSocketConfig::HandshakeTimeoutSeconds),
    Platform::Json::Member("CloseGraceSeconds", &GraphQlWebSocketConfig::CloseGraceSeconds))

}  // namespace Game::PlatformData
