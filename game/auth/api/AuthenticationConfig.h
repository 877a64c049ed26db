#pragma once

#include <string>
#include <vector>

#include "Platform/Json/Members.h"
#include "game/auth/api/FederatedProviderConfig.h"
#include "game/platformdata/api/BaseCloudConfig.h"

namespace Game::Auth {

// The Cognito user pool, the federated providers and the session timers
// (CloudConfig.Authentication). Host names are content, never built in.
class AuthenticationConfig : public Game::PlatformData::BaseCloudConfig {
public:
    // Base address of the hosted sign-in domain ("/oauth2/authorize" and "/oauth2/token"
    // are appended).
    std::string AuthUrl;
    std::string ClientId;
    std::string UserPoolId;
    std::string RegionName = "us-east-1";
    // The user pool's JSON API, "{0}" standing for RegionName. The stand-in's address
    // takes its place in local runs; plain http is accepted for 127.0.0.1 and localhost
    // only, every other address must be https.
    std::string UserPoolEndpointTemplate = "https://cognito-idp.{0}.amazonaws.com/";
    // Seconds: limits of every exchange with the user pool and the token endpoint.
    // Connecting must end within the first (ten seconds covers a slow mobile handshake),
    // and an exchange in which nothing moved for the second fails (thirty outlast any
    // pause of a healthy answer); either is a transport failure. 0 lifts a limit.
    double UserPoolConnectTimeout = 10;
    double UserPoolStalledTransferTimeout = 30;
    // Seconds before each retry of a user-pool call that failed in transport, with a 5xx
    // or throttled: the first pause, grown by the factor per retry, up to the maximum.
    // With the three retries of QueryRetryTimes: 1, 2 and 4 s, long enough for a
    // throttled client to fall back under the pool's request rate.
    double UserPoolRetryInitialDelay = 1;
    double UserPoolRetryDelayFactor = 2;
    double UserPoolRetryMaxDelay = 8;
    // Seconds a federated sign-in waits for the link back from the hosted sign-in page
    // before it fails: five minutes to choose an account and pass a second factor; a
    // player who left the page can start again.
    double FederatedSignInTimeout = 300;
    std::string GameServicesOpenIdProviderName = "oidc-brightmantle";
    // Seconds: refresh this long before the session ends.
    int AccessTokenRefreshBuffer = 300;
    // Seconds: the session counts as expired this long before it ends.
    int AccessTokenExpiryBuffer = 15;
    // Seconds between retries of a failed refresh.
    int RefreshAttemptFrequency = 30;
    // Seconds between two expiration checks.
    int ExpirationCheckInterval = 60;
    // Seconds before a start-up sign-in without sign-in screens (a dedicated server, a
    // headless player) that got no answer is tried again; a refusal is never tried again.
    // Without this, one lost answer would leave the program signed out for good; the pause
    // grows by the factor per failure, up to the maximum, so a backend that is down is not
    // hammered.
    double ServerSignInRetryInitialDelay = 2.0;
    double ServerSignInRetryDelayFactor = 2.0;
    double ServerSignInRetryMaxDelay = 120.0;
    // Further start-up sign-ins tried after the first unanswered one; 0 keeps trying.
    int ServerSignInMaxRetries = 0;
    std::vector<FederatedProviderConfig> FederatedProviders;
};

KORVO_JSON_MEMBERS(
    AuthenticationConfig, Platform::Json::Member("Environments", &AuthenticationConfig::Environments),
    Platform::Json::Member("AuthUrl", &AuthenticationConfig::AuthUrl),
    Platform::Json::Member("ClientId", &AuthenticationConfig::ClientId),
    Platform::Json::Member("UserPoolId", &AuthenticationConfig::UserPoolId),
    Platform::Json::Member("RegionName", &AuthenticationConfig::RegionName),
    Platform::Json::Member("UserPoolEndpointTemplate", &AuthenticationConfig::UserPoolEndpointTemplate),
    Platform::Json::Member("UserPoolConnectTimeout", &AuthenticationConfig::UserPoolConnectTimeout),
    Platform::Json::Member("UserPoolStalledTransferTimeout", &AuthenticationConfig::UserPoolStalledTransferTimeout),
    Platform::Json::Member("UserPoolRetryInitialDelay", &AuthenticationConfig::UserPoolRetryInitialDelay),
    Platform::Json::Member("UserPoolRetryDelayFactor", &AuthenticationConfig::UserPoolRetryDelayFactor),
    Platform::Json::Member("UserPoolRetryMaxDelay", &AuthenticationConfig::UserPoolRetryMaxDelay),
    Platform::Json::Member("FederatedSignInTimeout", &AuthenticationConfig::FederatedSignInTimeout),
    Platform::Json::Member("GameServicesOpenIdProviderName", &AuthenticationConfig::GameServicesOpenIdProviderName),
    Platform::Json::Member("AccessTokenRefreshBuffer", &AuthenticationConfig::AccessTokenRefreshBuffer),
    Platform::Json::Member("AccessTokenExpiryBuffer", &AuthenticationConfig::AccessTokenExpiryBuffer),
    Platform::Json::Member("RefreshAttemptFrequency", &AuthenticationConfig::RefreshAttemptFrequency),
    Platform::Json::Member("ExpirationCheckInterval", &AuthenticationConfig::ExpirationCheckInterval),
    Platform::Json::Member("ServerSignInRetryInitialDelay", &AuthenticationConfig::ServerSignInRetryInitialDelay),
    Platform::Json::Member("ServerSignInRetryDelayFactor", &AuthenticationConfig::ServerSignInRetryDelayFactor),
    Platform::Json::Member("ServerSignInRetryMaxDelay", &AuthenticationConfig::ServerSignInRetryMaxDelay),
    Platform::Json::Member("ServerSignInMaxRetries", &AuthenticationConfig::ServerSignInMaxRetries),
    Platform::Json::Member("FederatedProviders", &AuthenticationConfig::FederatedProviders))

}  // namespace Game::Auth
