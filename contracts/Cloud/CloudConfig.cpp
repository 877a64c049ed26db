/*
 * Overlays settings from environment variables onto the configuration: a variable that is absent
 * or empty leaves its field as it was, and the database part is created only when there is a value
 * to store.
 */
#include "contracts/Cloud/CloudConfig.h"

#include "contracts/Cloud/EnvironmentVariable.h"

namespace Runtime::Backend {

void CloudConfig::ApplyEnvironment(const VariableLookup& lookup) {
    // Without a lookup the process environment is read.
    const VariableLookup read = lookup ? lookup : VariableLookup(ReadEnvironmentVariable);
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
