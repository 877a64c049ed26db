#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/auth/api/AuthServiceEventArgs.h"
#include "game/auth/api/AuthenticationConfig.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/auth/api/IAuthenticationStore.h"
#include "game/auth/api/IGameAuthStateContainer.h"

namespace Game::Auth {

// Every sign-in service of the program in one ordered list (the user-pool service first,
// the services that sign in with its token after it), and the one overall sign-in state
// they make together. Only this class sets that state; each change is published once with
// GameAuthStateChangeEventArgs. The services are the container's; this holds them only.
class AuthenticationServiceCollection final : public IAuthenticationServiceCollection, public IGameAuthStateContainer {
public:
    // Resolves every IAuthenticationService (in registration order), the store, the
    // authentication settings (CloudConfig) and the state publisher; hands itself to
    // each service; subscribes to the services' events.
    explicit AuthenticationServiceCollection(Platform::Di::IObjectResolver& resolver);
    ~AuthenticationServiceCollection() override;

    bool TryGetService(std::string_view serviceId, std::shared_ptr<IAuthenticationService>& service) const override;
    bool TryGetPlayerId(std::optional<std::string>& playerId) const override;
    std::vector<std::shared_ptr<IAuthenticationService>> GetServiceDependencies(
        std::string_view serviceId) const override;
    // The start-up sign-in: from the remembered session when the user asked to be
    // remembered and last signed in, always on a server; otherwise SignedOut and the
    // sign-in screens take over. A remembered account that is not the one the command line
    // names is signed out first. A server has no screens: it tries again after a growing
    // pause while no answer comes (SignInRetry), and ends the program with exit code 1
    // when its sign-in is refused or cannot succeed (SignInFailure).
    Platform::Async::Task<void> StartAsync(Platform::Async::CancellationToken cancellationToken) override;
    void SignOut(bool isAutoSignOut) override;
    Platform::Bus::Subscription AddBeforeSignOutStep(SignOutStep step) override;
    std::shared_ptr<IAuthenticationService> GetMainAuthService() const override;
    std::shared_ptr<IAuthenticationService> GetGraphQLAuthService() const override;
    void Dispose() override;

    Game::Auth::GameAuthState GameAuthState() const override { return _gameAuthState; }

private:
    void SetGameAuthState(Game::Auth::GameAuthState state);
    void OnServiceEvent(const AuthServiceEventArgs& args);
    void CheckIfAllSignedInAndNotify(bool notifySignedOut);
    using Response = Base::Results::APIResponse<>;

    void SignOutAnotherRememberedAccount(bool server);
    // Every service signs out, then the state becomes SignedOut.
    void SignOutServices(bool isAutoSignOut);
    // The steps, the last added first, then the services.
    Platform::Async::Task<void> SignOutAfterStepsAsync(std::vector<SignOutStep> steps,
                                                       Platform::Async::CancellationToken lifetime);
    // LoadingSession, then one pass of automatic sign-ins.
    Platform::Async::Task<Response> StartPassAsync(Platform::Async::CancellationToken cancellationToken);
    // One pass of automatic sign-ins in collection order, then the final check. Success
    // when it ended signed in; else the response of the service that failed (cancelled
    // when the token was), or a failure when every service answered but not all are
    // authorised.
    Platform::Async::Task<Response> AutoLoginAllAsync(Platform::Async::CancellationToken cancellationToken);
    bool Contains(const IAuthenticationService* service) const;

    std::vector<std::shared_ptr<IAuthenticationService>> _services;
    std::shared_ptr<IAuthenticationStore> _store;
    AuthenticationConfig _config;
    std::shared_ptr<Platform::Bus::IPublisher<GameAuthStateChangeEventArgs>> _publisher;
    Platform::Bus::SubscriptionBag _subscriptions;
    // Ends a server's pending retry when the collection goes.
    Platform::Async::CancellationTokenSource _lifetime;
    Game::Auth::GameAuthState _gameAuthState = Game::Auth::GameAuthState::None;
    // The steps every sign-out runs first, by the id their handle removes.
    std::vector<std::pair<int, SignOutStep>> _beforeSignOut;
    int _nextStepId = 0;
    // Set while a sign-out waits for its steps; a sign-out asked for meanwhile joins it,
    // and it is automatic only when every one that joined was.
    bool _signingOut = false;
    bool _signOutIsAuto = true;
};

}  // namespace Game::Auth
