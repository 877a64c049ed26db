/*
 * Overlays two environment variables on the real-time settings.
 */
#include "game/platformdata/Realtime/GraphQlWebSocketConfig.h"

#include "game/platformdata/api/EnvironmentVariable.h"

namespace Game::PlatformData {

void GraphQlWebSocketConfig::ApplyEnvironment(const VariableLookup& lookup) {
    const VariableLookup read = lookup ? lookup : VariableLookup(ReadEnvironmentVariable);
    const std::optional<std::string> endpoint = read(EndpointVariable);
    const std::optional<std::string> host = read(HostVariable);
    // A variable set to an empty text counts as unset, so it cannot clear a configured value.
    if (endpoint && !endpoint->empty()) RealtimeEndpoint = *endpoint;
    if (host && !host->empty()) Host = *host;
}

}  // namespace Game::PlatformData
