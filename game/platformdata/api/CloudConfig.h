#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Json/Members.h"
#include "game/auth/api/AuthenticationConfig.h"
#include "game/platformdata/api/DatabaseConfig.h"
#include "game/platformdata/api/QuerySet.h"
#include "game/platformdata/api/SubscriptionSet.h"

namespace Game::PlatformData {

// The root of the backend configuration (content/config/CloudConfig.json): sign-in,
// GraphQL endpoint, operation documents and the object-storage addresses. Read-only
// once loaded.
class CloudConfig {
public:
    // The AppSync API key is a secret and never shipped in the content.
    static constexpr std::string_view ApiKeyVariable = "KORVO_GRAPHQL_API_KEY";
    // Points the game at another GraphQL endpoint (the local stand-in, a staging stack).
    static constexpr std::string_view EndpointVariable = "KORVO_GRAPHQL_ENDPOINT";
    // The sign-in services' addresses and names, for the same reason: the hosted sign-in
    // domain (Authentication.AuthUrl), the user pool's API address (its template), the
    // pool's id, which its tokens' issuer ends with, and the game's app client of the pool.
    static constexpr std::string_view AuthUrlVariable = "KORVO_AUTH_URL";
    static constexpr std::string_view UserPoolEndpointVariable = "KORVO_USER_POOL_ENDPOINT";
    static constexpr std::string_view UserPoolIdVariable = "KORVO_USER_POOL_ID";
    static constexpr std::string_view UserPoolClientIdVariable = "KORVO_USER_POOL_CLIENT_ID";
    // The object-storage addresses: the configs bucket (the update file) and the
    // profile-pictures bucket.
    static constexpr std::string_view ConfigsBucketVariable = "KORVO_CONFIGS_BUCKET_URL";
    static constexpr std::string_view ProfilePicturesBucketVariable = "KORVO_PROFILE_PICTURES_BUCKET_URL";

    std::shared_ptr<Game::Auth::AuthenticationConfig> Authentication;
    std::shared_ptr<DatabaseConfig> Database;
    std::shared_ptr<QuerySet> Queries;
    std::shared_ptr<SubscriptionSet> Subscriptions;
    // An object's address is this, "/", and the object key.
    std::string ProfilePicturesBucketUri;
    // The forced-update check reads <this>/<environment in lower case>/update_config.json.
    std::string ConfigsS3BucketUri = "https://lumenspire-game-configs.s3.amazonaws.com/korvo/configs";

    using VariableLookup = std::function<std::optional<std::string>(std::string_view name)>;
    // Applies the deployment's settings: each variable above that is set and not empty
    // replaces its setting (KORVO_GRAPHQL_API_KEY Database.AppSyncAPIKey,
    // KORVO_GRAPHQL_ENDPOINT Database.GraphQlEndpoint, and so on); an empty one changes
    // nothing. Without a lookup the process environment is read.
    void ApplyEnvironment(const VariableLookup& lookup = {});
};

KORVO_JSON_MEMBERS(CloudConfig, Platform::Json::Member("Authentication", &CloudConfig::Authentication),
                   Platform::Json::Member("Database", &CloudConfig::Database),
                   Platform::Json::Member("Queries", &CloudConfig::Queries),
                   Platform::Json::Member("Subscriptions", &CloudConfig::Subscriptions),
                   Platform::Json::Member("ProfilePicturesBucketUri", &CloudConfig::ProfilePicturesBucketUri),
                   Platform::Json::Member("ConfigsS3BucketUri", &CloudConfig::ConfigsS3BucketUri))

}  // namespace Game::PlatformData
