#pragma once

#include <memory>
#include <string>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Http/HttpMessages.h"
#include "Platform/Http/IHttpClient.h"
#include "base/results/APIResponse.h"
#include "game/auth/Cognito/ICognitoApiService.h"
#include "game/auth/Cognito/ISessionClock.h"
#include "game/auth/Cognito/InitiateAuthCommand.h"
#include "game/auth/api/Fwd.h"
#include "game/platformdata/api/Fwd.h"

namespace Game::Auth {

// The user pool's JSON 1.1 API over HTTPS: one POST per command to the regional endpoint
// (AuthenticationConfig.UserPoolEndpointTemplate), the command named in X-Amz-Target, the
// session tokens built here. Answers are read on a worker thread; results and the user's
// tokens are written on the main thread.
//
// A command goes out at most QueryRetryTimes + 1 times, and again only after a failure
// another attempt may mend (CognitoRetryPolicy) and only when the command allows it: a
// refused password or code is final at once, and ChangePassword and ForgotPassword go out
// once whatever happens. Retries wait a growing pause on the frame loop in real time.
//
// Resolves CloudConfig, Platform::Http::IHttpClient and, when registered, ISessionClock.
// Construction fails (std::invalid_argument) for an unknown region or an endpoint that is
// neither https nor the local stand-in.
class CognitoHttpApiService final : public ICognitoApiService {
public:
    explicit CognitoHttpApiService(Platform::Di::IObjectResolver& resolver);

    Platform::Async::Task<void> ChangePasswordAsync(std::shared_ptr<CognitoUser> user, std::string oldPassword,
                                                    std::string newPassword,
                                                    Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<void> ForgotPasswordAsync(std::shared_ptr<CognitoUser> user,
                                                    Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<GetUserResponse> GetUserAsync(std::shared_ptr<CognitoUser> user,
                                                        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<void> InitiateUserSrpAuthAsync(std::shared_ptr<CognitoUser> user,
                                                         InitiateSrpAuthRequest initiateSrpAuthRequest,
                                                         Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<void> InitiateRefreshTokenAuthAsync(
        std::shared_ptr<CognitoUser> user, Platform::Async::CancellationToken cancellationToken) override;

    // The endpoint every command is posted to.
    const std::string& GetCognitoIdpUrl() const { return _endpoint; }
    // Issued now by the session clock, ending as UserPoolSession decides (ExpiresIn seconds
    // later, else when the tokens say); the refresh token is the override when it is not
    // empty (a refresh keeps the one the user had). Raises a CognitoApiException for an
    // answer UserPoolSession refuses.
    UserSessionTokens GetCognitoUserSession(const AuthenticationResultType& authResult,
                                            const std::string& refreshTokenOverride) const;

    // The failure of an exchange that did not end in 200, as a CognitoApiException: the
    // pool's message when the body is its error JSON, else the transport's text, else the
    // status. Its error type comes from "__type" or the x-amzn-ErrorType header.
    static Base::Results::APIResponse<> WebRequestExceptionToResponseError(
        const Platform::Http::HttpResponse& response);

    template <typename TResponse>
    struct Attempt;

private:
    template <typename TResponse, typename TCommand>
    Platform::Async::Task<Base::Results::APIResponse<TResponse>> ExecuteCommandAsync(
        TCommand command, Platform::Async::CancellationToken cancellationToken);
    template <typename TResponse, typename TCommand>
    Platform::Async::Task<TResponse> ExecuteCommandOrThrowAsync(TCommand command,
                                                                Platform::Async::CancellationToken cancellationToken);
    template <typename TResponse>
    Platform::Async::Task<Attempt<TResponse>> SendRequestAsync(std::string commandName, std::string payload,
                                                               Platform::Async::CancellationToken cancellationToken);

    const AuthenticationConfig& Authentication() const;

    std::shared_ptr<Game::PlatformData::CloudConfig> _cloudConfig;
    std::shared_ptr<Platform::Http::IHttpClient> _httpClient;
    std::shared_ptr<ISessionClock> _clock;
    std::string _endpoint;
};

}  // namespace Game::Auth
