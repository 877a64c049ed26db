#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/auth/Cognito/CognitoAuthServiceState.h"
#include "game/auth/Cognito/CognitoAuthUser.h"
#include "game/auth/Cognito/CognitoTokenTimers.h"
#include "game/auth/Cognito/FederatedAuthorizationRequestItem.h"
#include "game/auth/Cognito/ICognitoApiService.h"
#include "game/auth/Cognito/ISessionClock.h"
#include "game/auth/Federated/IFederatedProviderAuthService.h"
#include "game/auth/api/BaseAuthenticationService.h"
#include "game/startup/api/Lifecycle/IApplicationUrlService.h"
#include "game/startup/api/Lifecycle/LifecycleEventArgs.h"

namespace Game::UI {
class LocalizationDatabase;
}

namespace Game::Auth {

// The main sign-in service: the account lives in the Cognito user pool and every other
// sign-in depends on it. It signs in with e-mail and password or through a federated
// provider's hosted page, restores the remembered session at start-up, signs a dedicated
// server in with its command-line account, keeps the session alive by refreshing it
// ahead of its end and marks it expired when that fails, and changes and resets passwords.
//
// Timers count from the time the session has left (TokenSchedule), so a restored or
// resumed session keeps its real end. Every session change (sign-in, sign-out, expiry)
// starts a new generation: a refresh, sign-in or user read still under way for an older
// one is cancelled and its late result dropped, so a signed-out user never comes back.
//
// Resolves, besides the base's: ICognitoApiService, IFederatedProviderAuthService, the
// LocalizationDatabase, and when registered IApplicationUrlService, ISessionClock and
// the subscribers of DeepLinkEventArgs and ApplicationPausedEventArgs. Construction fails
// with "Invalid region name: " for a region that hosts no user pool. Main thread only.
class NativeSDKCognitoAuthService final : public BaseAuthenticationService<CognitoAuthUser> {
public:
    // The link back of the hosted sign-in page: "<scheme>://auth/signin/?code=..&state=..".
    static constexpr const char* RedirectHost = "auth";
    static constexpr const char* SignInPath = "/signin/";
    static constexpr const char* UriCodeQueryKey = "code";
    static constexpr const char* UriStateQueryKey = "state";
    static constexpr const char* UriErrorQueryKey = "error";
    static constexpr const char* UriErrorDescriptionQueryKey = "error_description";

    explicit NativeSDKCognitoAuthService(Platform::Di::IObjectResolver& resolver);
    ~NativeSDKCognitoAuthService() override;

    std::string ServiceId() const override;
    bool IsSignedIn() const override;
    bool IsAuthorized() const override;
    bool IsExpired() const override;
    std::optional<std::string> IdToken() const override;
    bool UseInAuthForms() const override { return true; }
    bool UseInGraphQL() const override { return true; }
    void Expire() override;

    // Not offered: raises std::logic_error "Cognito is not configured to use dependency tokens.".
    Platform::Async::Task<Response> LoginUsingDependencyTokenAsync(
        FederatedProvider provider, std::string dependencyToken,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<Response> UpdatePasswordAsync(std::string newPassword,
                                                        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<Response> RequestResetPasswordAsync(
        std::string email, Platform::Async::CancellationToken cancellationToken) override;
    std::vector<std::string> DependsOn() const override { return {}; }
    // Opens the provider's hosted page and waits for the link back, at most
    // FederatedSignInTimeout seconds. Success only when signed in; a cancelled sign-in is
    // (false, none). A provider that is not configured raises std::invalid_argument.
    Platform::Async::Task<FederatedSignInResult> FederatedSignInAsync(
        FederatedProvider provider, Platform::Async::CancellationToken cancellationToken) override;
    // Reads the user's attributes again; errors reach the caller.
    Platform::Async::Task<void> RefreshUserAsync(Platform::Async::CancellationToken cancellationToken) override;
    void Dispose() override;

    CognitoAuthServiceState State() const { return _state; }

protected:
    void SignOutInternal() override;
    Platform::Async::Task<Response> AutoLoginInternalAsync(
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<Response> LoginWithEmailPasswordInternalAsync(
        std::string email, std::string password, Platform::Async::CancellationToken cancellationToken) override;

private:
    using ProviderResponse = Base::Results::APIResponse<FederatedProvider>;

    void SetState(CognitoAuthServiceState state);
    // A new sign-in starts: everything of the session before it stops.
    void BeginSignIn();
    // Cancels the timers and a refresh under way, and starts a new generation.
    void EndSession();
    std::string GetClientId(FederatedProvider provider) const;
    std::shared_ptr<CognitoUser> CreateUser(FederatedProvider provider, std::optional<std::string> email) const;
    Base::Results::UtcDateTime Now() const { return _clock->UtcNow(); }

    // Reads the attributes, makes the user current, stores the session and schedules its
    // timers, then Authorized. Raises what the pool raised; OperationCanceledException
    // when the generation changed meanwhile (the result is dropped).
    Platform::Async::Task<void> CompleteSignInAsync(FederatedProvider provider, std::shared_ptr<CognitoUser> user,
                                                    std::uint64_t generation,
                                                    Platform::Async::CancellationToken cancellationToken);
    void ScheduleTokenHandlers(const UserSessionTokens& session);
    void ScheduleRefresh(double delaySeconds);
    void ScheduleExpiration(double delaySeconds);
    void CheckExpiration();
    Platform::Async::Task<Response> StartRefreshAsync(Platform::Async::CancellationToken cancellationToken);

    Platform::Async::Task<Response> AutoLoginWithSessionTokensAsync(
        Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<Response> AutoLoginWithEmailPasswordAsync(
        Platform::Async::CancellationToken cancellationToken);

    void OnApplicationPaused(const Game::Startup::ApplicationPausedEventArgs& args);
    Platform::Async::Task<void> HandleDeepLinkAsync(std::shared_ptr<const Game::Startup::DeepLinkEventArgs> args,
                                                    Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<Response> HandleFederatedSignInAsync(FederatedAuthorizationRequest request, std::string code,
                                                               Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<ProviderResponse> HandleFederatedSignInInternalAsync(
        FederatedAuthorizationRequest request, std::string code, Platform::Async::CancellationToken cancellationToken);

    std::shared_ptr<ICognitoApiService> _api;
    std::shared_ptr<IFederatedProviderAuthService> _federated;
    std::shared_ptr<Game::UI::LocalizationDatabase> _texts;
    std::shared_ptr<Game::Startup::IApplicationUrlService> _urlService;
    std::shared_ptr<ISessionClock> _clock;

    CognitoAuthServiceState _state = CognitoAuthServiceState::SignedOut;
    std::uint64_t _generation = 0;
    CognitoTokenTimers _timers;
    // The refresh under way; cancelled by a sign-out, an expiry and a new sign-in.
    std::optional<Platform::Async::CancellationTokenSource> _refreshInFlight;
    static void DecideFederatedLink(FederatedAuthorizationRequestItem& pending, const std::string& linkText);
    std::shared_ptr<FederatedAuthorizationRequestItem> _pendingFederated;
    Platform::Bus::SubscriptionBag _subscriptions;
};

}  // namespace Game::Auth
