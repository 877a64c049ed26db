/*
 * Overrides the real-time endpoint and host from two variables, read through the caller's lookup
 * or, without one, from the process environment. Each is applied independently, and an unset or
 * empty variable leaves the present value in place.
 */
#include "backend/Realtime/GraphQlWebSocketConfig.h"

#include <cstdlib>

namespace Runtime::Backend {

namespace {

std::optional<std::string> ReadEnvironment(std::string_view name) {
    // Copied into a string first, because a string_view need not end in the null that getenv
    // relies on.
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace

void GraphQlWebSocketConfig::ApplyEnvironment(const VariableLookup& lookup) {
    const VariableLookup read = lookup ? lookup : VariableLookup(ReadEnvironment);
    const std::optional<std::string> endpoint = read(EndpointVariable);
    const std::optional<std::string> host = read(HostVariable);
    if (endpoint && !endpoint->empty()) RealtimeEndpoint = *endpoint;
    if (host && !host->empty()) Host = *host;
}

}  // namespace Runtime::Backend
