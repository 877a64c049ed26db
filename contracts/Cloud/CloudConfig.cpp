#include "contracts/Cloud/CloudConfig.h"

#include <cstdlib>

namespace Runtime::Backend {

namespace {

std::optional<std::string> ReadEnvironment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace

void CloudConfig::ApplyEnvironment(const VariableLookup& lookup) {
    const VariableLookup read = lookup ? lookup : VariableLookup(ReadEnvironment);
    const std::optional<std::string> apiKey = read(ApiKeyVariable);
    const std::optional<std::string> endpoint = read(EndpointVariable);
    const bool hasApiKey = apiKey && !apiKey->empty();
    const bool hasEndpoint = endpoint && !endpoint->empty();
    if (!hasApiKey && !hasEndpoint) return;
    if (!Database) Database = std::make_shared<DatabaseConfig>();
    if (hasApiKey) Database->AppSyncAPIKey = *apiKey;
    if (hasEndpoint) Database->GraphQlEndpoint = *endpoint;
}

}  // namespace Runtime::Backend
