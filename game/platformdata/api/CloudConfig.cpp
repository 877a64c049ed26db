/*
 * Overlays environment settings on a CloudConfig already in memory. One helper writes a setting
 * only for a non-empty value and reports whether it did; those reports decide whether Database and
 * Authentication are touched at all.
 */
#include "game/platformdata/api/CloudConfig.h"

#include "game/platformdata/api/EnvironmentVariable.h"

namespace Game::PlatformData {

namespace {

// Replaces the setting with the variable's value when it has a non-empty one.
bool Override(const CloudConfig::VariableLookup& read, std::string_view name, std::string& setting) {
    const std::optional<std::string> value = read(name);
    if (!value || value->empty()) return false;
    setting = *value;
    return true;
}

}  // namespace

void CloudConfig::ApplyEnvironment(const VariableLookup& lookup) {
    // Calling an empty std::function throws, so a missing lookup is swapped for the process
    // environment first.
    const VariableLookup read = lookup ? lookup : VariableLookup(ReadEnvironmentVariable);
    std::string apiKey;
    std::string endpoint;
    const bool hasApiKey = Override(read, ApiKeyVariable, apiKey);
    const bool hasEndpoint = Override(read, EndpointVariable, endpoint);
    if (hasApiKey || hasEndpoint) {
        // Created only once there is a value to hold: with neither variable set, a null Database
        // stays null.
        if (!Database) Database = std::make_shared<DatabaseConfig>();
        if (hasApiKey) Database->AppSyncAPIKey = apiKey;
        if (hasEndpoint) Database->GraphQlEndpoint = endpoint;
    }

    auto authentication = Authentication ? *Authentication : Game::Auth::AuthenticationConfig();
    bool authenticationChanged = Override(read, AuthUrlVariable, authentication.AuthUrl);
    // The |= always evaluates its right side; a short-circuiting || would skip the remaining
    // variables after the first one that changed.
    authenticationChanged |= Override(read, UserPoolEndpointVariable, authentication.UserPoolEndpointTemplate);
    authenticationChanged |= Override(read, UserPoolIdVariable, authentication.UserPoolId);
    authenticationChanged |= Override(read, UserPoolClientIdVariable, authentication.ClientId);
    // A copy, so a configuration shared before the change never sees half of it.
    if (authenticationChanged) Authentication = std::make_shared<Game::Auth::AuthenticationConfig>(authentication);

    Override(read, ConfigsBucketVariable, ConfigsS3BucketUri);
    Override(read, ProfilePicturesBucketVariable, ProfilePicturesBucketUri);
}

}  // namespace Game::PlatformData
