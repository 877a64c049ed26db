#pragma once

#include <memory>
#include <string>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Http/IHttpClient.h"
#include "game/auth/Cognito/ISessionClock.h"
#include "game/auth/Federated/IFederatedProviderAuthService.h"
#include "game/platformdata/api/Fwd.h"

namespace Game::Auth {

// The authorize request (verifier, S256 challenge, state, the page's address) and the
// token exchange at "<AuthUrl>/oauth2/token". The exchange is one POST, never repeated:
// the code is good for one exchange. Its answer is read on a worker thread and handed
// back on the main thread.
//
// Resolves CloudConfig (the exchange's limits), Platform::Http::IHttpClient and, when
// registered, ISessionClock. Holds no state of its own.
class FederatedProviderAuthService final : public IFederatedProviderAuthService {
public:
    explicit FederatedProviderAuthService(Platform::Di::IObjectResolver& resolver);

    FederatedAuthorizationRequest CreateAuthorizationRequest(const std::string& baseUrl, FederatedProvider provider,
                                                             const FederatedProviderConfig& config) override;
    Platform::Async::Task<Base::Results::APIResponse<SessionTokens>> GetSessionTokensAsync(
        std::string baseUrl, std::string code, FederatedProviderConfig config,
        FederatedAuthorizationRequest authRequest, Platform::Async::CancellationToken cancellationToken) override;

    // RFC 7636 "S256": Base64url of the SHA-256 of the verifier's bytes, without padding.
    static std::string CreateCodeChallenge(const std::string& verifier);

private:
    std::shared_ptr<Game::PlatformData::CloudConfig> _cloudConfig;
    std::shared_ptr<Platform::Http::IHttpClient> _httpClient;
    std::shared_ptr<ISessionClock> _clock;
};

}  // namespace Game::Auth
