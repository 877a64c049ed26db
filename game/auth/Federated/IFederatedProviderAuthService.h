#pragma once

#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"
#include "game/auth/Federated/FederatedAuthorizationRequest.h"
#include "game/auth/Federated/SessionTokens.h"
#include "game/auth/api/FederatedProviderConfig.h"

namespace Game::Auth {

// The two ends of the authorisation-code flow with PKCE. baseUrl is always
// AuthenticationConfig.AuthUrl, the hosted sign-in domain.
class IFederatedProviderAuthService {
public:
    virtual ~IFederatedProviderAuthService() = default;

    // A fresh verifier and state, and the authorize page's address. std::invalid_argument
    // when the domain is no https address (nor the local stand-in).
    virtual FederatedAuthorizationRequest CreateAuthorizationRequest(const std::string& baseUrl,
                                                                     FederatedProvider provider,
                                                                     const FederatedProviderConfig& config) = 0;
    // The code exchanged for tokens; never raises: a refused code is a failure whose text
    // is the endpoint's OAuth 2.0 error code.
    virtual Platform::Async::Task<Base::Results::APIResponse<SessionTokens>> GetSessionTokensAsync(
        std::string baseUrl, std::string code, FederatedProviderConfig config,
        FederatedAuthorizationRequest authRequest, Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::Auth
