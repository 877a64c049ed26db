#pragma once

#include <string>
#include <vector>

#include "Platform/Json/Members.h"
#include "game/auth/api/AuthEnums.h"

namespace Game::Auth {

// One federated provider of the user pool's hosted sign-in (Apple or Google).
struct FederatedProviderConfig {
    FederatedProvider Provider = FederatedProvider::None;
    // The provider's name in the user pool, sent as "identity_provider".
    std::string ProviderName;
    std::string ClientId;
    // The deep link the hosted sign-in page returns to.
    std::string RedirectUri;
    std::string GameServicesOpenIdProviderName;
    std::vector<std::string> Scopes;
};

KORVO_JSON_MEMBERS(FederatedProviderConfig, Platform::Json::Member("Provider", &FederatedProviderConfig::Provider),
                   Platform::Json::Member("ProviderName", &FederatedProviderConfig::ProviderName),
                   Platform::Json::Member("ClientId", &FederatedProviderConfig::ClientId),
                   Platform::Json::Member("RedirectUri", &FederatedProviderConfig::RedirectUri),
                   Platform::Json::Member("GameServicesOpenIdProviderName",
                                          &FederatedProviderConfig::GameServicesOpenIdProviderName),
                   Platform::Json::Member("Scopes", &FederatedProviderConfig::Scopes))

}  // namespace Game::Auth
