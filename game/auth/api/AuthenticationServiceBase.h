#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/IObjectResolver.h"
#include "base/results/APIResponse.h"
#include "game/auth/api/AuthServiceEventArgs.h"
#include "game/auth/api/FederatedProviderConfig.h"
#include "game/auth/api/IAuthenticationService.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/auth/api/IAuthenticationStore.h"
#include "game/platformdata/api/CloudConfig.h"

namespace Game::Auth {

// What every sign-in service shares, whatever its user class: the current user, the
// service's events, the sign-in history in the store and the chain of dependent services
// (a dependant signs in with this service's ID token right after it, and signs out with
// it). BaseAuthenticationService<TAuthUser> adds the typed user on top.
//
// Sign-ins never raise: a raised error becomes a sign-in-failed event, an automatic
// sign-out and a failed response; a failed response of the service's own step becomes a
// sign-in-failed event as well, so the overall state never stays at SigningIn.
class AuthenticationServiceBase : public IAuthenticationService {
public:
    using Response = Base::Results::APIResponse<>;

    // Resolves the publisher of AuthServiceEventArgs, the IAuthenticationStore and the
    // CloudConfig, in that order.
    explicit AuthenticationServiceBase(Platform::Di::IObjectResolver& resolver);

    std::shared_ptr<IAuthUser> CurrentUser() const final { return _currentUser; }
    // Ends this service's session and its dependants'; the user's own sign-out
    // (isAutoSignOut false) also records SignedOut, so the next start does not sign in.
    void SignOut(bool isAutoSignOut) final;
    Platform::Async::Task<Response> AutoLoginAsync(Platform::Async::CancellationToken cancellationToken) final;
    Platform::Async::Task<Response> LoginWithEmailPasswordAsync(
        std::string email, std::string password, Platform::Async::CancellationToken cancellationToken) final;
    void SetSourceCollection(IAuthenticationServiceCollection* authServiceCollection) final {
        _collection = authServiceCollection;
    }
    void Dispose() override {}

    // The session ended by time: the base signs the dependants out (automatically); a
    // service with a session marks it expired first and then calls this.
    virtual void Expire();

protected:
    virtual void SignOutInternal() = 0;
    virtual Platform::Async::Task<Response> AutoLoginInternalAsync(
        Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<Response> LoginWithEmailPasswordInternalAsync(
        std::string email, std::string password, Platform::Async::CancellationToken cancellationToken) = 0;

    void SetCurrentUser(std::shared_ptr<IAuthUser> user) { _currentUser = std::move(user); }

    // Published synchronously: the collection has seen it when this returns.
    void NotifyServiceAuthEvent(const AuthServiceEventArgs& args);
    // A sign-in-failed event with the error; then, when forceSignOut, SignOut(true).
    void OnSignInFailed(std::exception_ptr exception, bool forceSignOut);
    // For a user-started sign-in whose own step came back failed (or cancelled) without
    // raising: the failure is published so that the overall state leaves SigningIn. No
    // sign-out: the step that failed has left its own session as it was.
    void ReportFailedSignIn(const Response& response);

    // Signs in every service that depends on this one, in collection order, with this
    // service's ID token; the first failed response is returned at once. Raises
    // OperationCanceledException when cancelled between dependants.
    Platform::Async::Task<Response> LoginDependenciesAsync(FederatedProvider provider,
                                                           Platform::Async::CancellationToken cancellationToken);
    // Every dependant, in collection order, SignOut(true).
    void SignOutDependencies();

    // The configured entry of the provider; std::invalid_argument "No federated providers
    // are configured." or "Federated provider is not configured." otherwise.
    const FederatedProviderConfig& GetProviderConfig(FederatedProvider provider) const;

    // One sign-in at a time: a second one mixing its session into the first's (an e-mail
    // login beside a hosted-page one) is refused with SignInBusyMessage. A hosted-page
    // sign-in may replace a hosted-page one still waiting: the page has one answer only.
    enum class SignInKind { Automatic, Password, Federated };
    static constexpr const char* SignInBusyMessage =
        "Another sign-in is still in progress. Please wait for it to finish.";
    // Holds the sign-in as running until destroyed; destroying a replaced one frees nothing.
    class RunningSignIn {
    public:
        RunningSignIn(AuthenticationServiceBase& owner, std::uint64_t id) : _owner(owner), _id(id) {}
        ~RunningSignIn();
        RunningSignIn(const RunningSignIn&) = delete;
        RunningSignIn& operator=(const RunningSignIn&) = delete;

    private:
        AuthenticationServiceBase& _owner;
        std::uint64_t _id;
    };
    // Null when another sign-in runs that this one may not replace.
    std::unique_ptr<RunningSignIn> TryStartSignIn(SignInKind kind);

    IAuthenticationStore& AuthStore() const { return *_authStore; }
    const Game::PlatformData::CloudConfig& Config() const { return *_cloudConfig; }
    // Null until the collection has taken this service in.
    IAuthenticationServiceCollection* SourceCollection() const { return _collection; }

private:
    std::shared_ptr<Platform::Bus::IPublisher<AuthServiceEventArgs>> _publisher;
    std::shared_ptr<IAuthenticationStore> _authStore;
    std::shared_ptr<Game::PlatformData::CloudConfig> _cloudConfig;
    IAuthenticationServiceCollection* _collection = nullptr;
    std::shared_ptr<IAuthUser> _currentUser;
    std::optional<SignInKind> _runningSignIn;
    std::uint64_t _runningSignInId = 0;
};

}  // namespace Game::Auth
