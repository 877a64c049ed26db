#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Bus/Subscription.h"
#include "Platform/Services/IPlayerAuthentication.h"
#include "game/auth/api/BaseAuthenticationService.h"
#include "game/auth/api/Cognito/AuthenticationConstants.h"
#include "game/gameservices/api/GameServicesAuthUser.h"
#include "game/startup/api/GameLoad/IGameServices.h"

namespace Game::GameServices {

// The second sign-in service of the collection: the game-services player, signed in with
// the Cognito service's ID token through an OpenID Connect provider (the account made on
// the first sign-in). It cannot sign in by itself: its automatic sign-in succeeds at once
// and the base signs it in right after the Cognito service, and out with it.
//
// CurrentUser is set before the signed-in event goes out and cleared before the
// signed-out one, so nobody who reacts to either sees the wrong player; the service
// counts as authorised only while it has its user.
class GameServicesAuthenticationService final : public Game::Auth::BaseAuthenticationService<GameServicesAuthUser> {
public:
    static constexpr const char* GameServicesServiceId = "GameServicesAuthenticationService";

    // The base's resolutions, then IGameServices and the backend's IPlayerAuthentication,
    // whose notifications it follows from here on.
    explicit GameServicesAuthenticationService(Platform::Di::IObjectResolver& resolver);
    ~GameServicesAuthenticationService() override;

    std::string ServiceId() const override { return GameServicesServiceId; }
    bool IsSignedIn() const override;
    bool IsAuthorized() const override;
    bool IsExpired() const override;
    // The backend session's access token.
    std::optional<std::string> IdToken() const override;
    bool UseInAuthForms() const override { return true; }
    bool UseInGraphQL() const override { return true; }
    // The expired event, then the base's expiry.
    void Expire() override;

    Platform::Async::Task<Response> LoginUsingDependencyTokenAsync(
        Game::Auth::FederatedProvider provider, std::string dependencyToken,
        Platform::Async::CancellationToken cancellationToken) override;
    // Not supported: each raises std::logic_error.
    Platform::Async::Task<Response> UpdatePasswordAsync(std::string newPassword,
                                                        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<Response> RequestResetPasswordAsync(
        std::string email, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<Game::Auth::FederatedSignInResult> FederatedSignInAsync(
        Game::Auth::FederatedProvider provider, Platform::Async::CancellationToken cancellationToken) override;

    std::vector<std::string> DependsOn() const override {
        return {Game::Auth::AuthenticationConstants::CognitoServiceId};
    }
    Platform::Async::Task<void> RefreshUserAsync(Platform::Async::CancellationToken) override { co_return; }
    void Dispose() override;

    // The provider name the backend knows the user's sign-in by: the federated provider's
    // own for Apple and Google users, the authentication settings' for e-mail users.
    std::string GetOpenIdProviderName(Game::Auth::FederatedProvider provider) const;

protected:
    void SignOutInternal() override;
    Platform::Async::Task<Response> AutoLoginInternalAsync(Platform::Async::CancellationToken) override;
    Platform::Async::Task<Response> LoginWithEmailPasswordInternalAsync(std::string, std::string,
                                                                        Platform::Async::CancellationToken) override;

private:
    void CompleteSignIn();
    void OnBackendSignedIn();
    void OnBackendSignedOut();
    void OnBackendSignInFailed(const std::exception_ptr& error);

    std::shared_ptr<Game::Startup::IGameServices> _gameServices;
    std::shared_ptr<Platform::Services::IPlayerAuthentication> _backend;
    Platform::Bus::SubscriptionBag _subscriptions;
    // While this service's own sign-in runs, it announces the outcome itself, after the
    // user is in place; the backend's notifications of it are ignored meanwhile.
    bool _signingIn = false;
};

}  // namespace Game::GameServices
