#include "game/auth/api/AuthenticationServiceBase.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/AggregateException.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "game/auth/api/AuthServiceEventArgs.h"

namespace Game::Auth {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::IsCancellation;
using Platform::Async::Task;
using Platform::Log::Debug;

}  // namespace

AuthenticationServiceBase::AuthenticationServiceBase(Platform::Di::IObjectResolver& resolver)
    : _publisher(resolver.Resolve<Platform::Bus::IPublisher<AuthServiceEventArgs>>()),
      _authStore(resolver.Resolve<IAuthenticationStore>()),
      _cloudConfig(resolver.Resolve<Game::PlatformData::CloudConfig>()) {}

void AuthenticationServiceBase::SignOut(bool isAutoSignOut) {
    SignOutInternal();
    SignOutDependencies();
    if (!isAutoSignOut) _authStore->SetSignInHistory(SignInHistoryMode::SignedOut);
    _authStore->ForgetUnrememberedCredentials();
}

void AuthenticationServiceBase::Expire() { SignOutDependencies(); }

// Inputs: the token. Steps: the automatic signing-in event, this service's own automatic
// sign-in, then its dependants. Output: the own step's failure as it came, the
// dependants' result, the cancelled result, or the failure of a raised error (after the
// sign-in-failed event and an automatic sign-out).
Task<AuthenticationServiceBase::Response> AuthenticationServiceBase::AutoLoginAsync(
    CancellationToken cancellationToken) {
    const std::unique_ptr<RunningSignIn> running = TryStartSignIn(SignInKind::Automatic);
    if (!running) {
        Debug::LogWarning(fmt::format("Automatic sign in refused: {}", SignInBusyMessage));
        co_return Response::FromError(SignInBusyMessage);
    }
    NotifyServiceAuthEvent(AuthServiceSigningInEventArgs(this, true));
    Debug::Log(fmt::format("start auto login internal  {}", ServiceId()));
    std::exception_ptr error;
    try {
        Task<Response> own = AutoLoginInternalAsync(cancellationToken);
        Response response = co_await own;
        if (!response.Success()) {
            Debug::Log("start auto login failed");
            co_return response;
        }
        cancellationToken.ThrowIfCancellationRequested();
        Debug::Log("start login dependencies");
        const std::shared_ptr<IAuthUser> user = CurrentUser();
        Task<Response> dependencies =
            LoginDependenciesAsync(user ? user->Provider() : FederatedProvider::None, cancellationToken);
        Response result = co_await dependencies;
        co_return result;
    } catch (...) {
        error = std::current_exception();
    }
    if (IsCancellation(error)) {
        Debug::Log("login dependencies cancelled");
        Debug::LogException(error);
        co_return Response::FromCancelled();
    }
    Debug::Log(fmt::format("Sign in failed {}", Platform::Async::MessageOf(error, "unknown error")));
    OnSignInFailed(error, true);
    co_return Response::FromException(error);
}

// Inputs: the e-mail, the password (neither ever logged) and the token. Steps: history
// AttemptedToLogin, the user's signing-in event, the own sign-in, the dependants, then
// history LoggedIn with the credentials (once the own step succeeded, whatever the
// dependants answered). Output: as AutoLoginAsync; every outcome but a success has
// published a failure, so the overall state has left SigningIn.
Task<AuthenticationServiceBase::Response> AuthenticationServiceBase::LoginWithEmailPasswordAsync(
    std::string email, std::string password, CancellationToken cancellationToken) {
    // Refused before anything is recorded or announced: the running sign-in owns the state.
    const std::unique_ptr<RunningSignIn> running = TryStartSignIn(SignInKind::Password);
    if (!running) {
        Debug::LogWarning(fmt::format("Sign in refused: {}", SignInBusyMessage));
        co_return Response::FromError(SignInBusyMessage);
    }
    _authStore->SetSignInHistory(SignInHistoryMode::AttemptedToLogin);
    NotifyServiceAuthEvent(AuthServiceSigningInEventArgs(this, false));
    std::exception_ptr error;
    try {
        Task<Response> own = LoginWithEmailPasswordInternalAsync(email, password, cancellationToken);
        Response response = co_await own;
        if (!response.Success()) {
            ReportFailedSignIn(response);
            co_return response;
        }
        cancellationToken.ThrowIfCancellationRequested();
        Task<Response> dependencies = LoginDependenciesAsync(FederatedProvider::None, cancellationToken);
        Response result = co_await dependencies;
        _authStore->SetSignInHistory(SignInHistoryMode::LoggedIn);
        _authStore->SetEmail(std::move(email));
        _authStore->SetPassword(std::move(password));
        co_return result;
    } catch (...) {
        error = std::current_exception();
    }
    if (IsCancellation(error)) {
        const Response cancelled = Response::FromCancelled();
        ReportFailedSignIn(cancelled);
        co_return cancelled;
    }
    OnSignInFailed(error, true);
    co_return Response::FromException(error);
}

std::unique_ptr<AuthenticationServiceBase::RunningSignIn> AuthenticationServiceBase::TryStartSignIn(SignInKind kind) {
    const bool replacesWaitingPage = kind == SignInKind::Federated && _runningSignIn == SignInKind::Federated;
    if (_runningSignIn && !replacesWaitingPage) return nullptr;
    _runningSignIn = kind;
    return std::make_unique<RunningSignIn>(*this, ++_runningSignInId);
}

AuthenticationServiceBase::RunningSignIn::~RunningSignIn() {
    if (_owner._runningSignInId == _id) _owner._runningSignIn.reset();
}

void AuthenticationServiceBase::NotifyServiceAuthEvent(const AuthServiceEventArgs& args) { _publisher->Publish(args); }

void AuthenticationServiceBase::OnSignInFailed(std::exception_ptr exception, bool forceSignOut) {
    NotifyServiceAuthEvent(AuthServiceSignInFailedEventArgs(this, std::move(exception)));
    if (forceSignOut) SignOut(true);
}

void AuthenticationServiceBase::ReportFailedSignIn(const Response& response) {
    if (response.Success()) return;
    NotifyServiceAuthEvent(AuthServiceSignInFailedEventArgs(this, response.Exception()));
}

// Inputs: the provider the user signed in with, the token. State: none; this service's
// ID token is read once, before the first dependant. Output: success when every
// dependant (or none) succeeded, else the first failed response.
Task<AuthenticationServiceBase::Response> AuthenticationServiceBase::LoginDependenciesAsync(
    FederatedProvider provider, CancellationToken cancellationToken) {
    std::vector<std::shared_ptr<IAuthenticationService>> dependants;
    if (_collection) dependants = _collection->GetServiceDependencies(ServiceId());
    const std::string idToken = IdToken().value_or("");
    for (const std::shared_ptr<IAuthenticationService>& dependant : dependants) {
        Debug::Log(fmt::format("start login dependency {}", dependant->ServiceId()));
        Task<Response> login = dependant->LoginUsingDependencyTokenAsync(provider, idToken, cancellationToken);
        Response response = co_await login;
        if (!response.Success()) co_return response;
        cancellationToken.ThrowIfCancellationRequested();
    }
    co_return Response::FromSuccess();
}

void AuthenticationServiceBase::SignOutDependencies() {
    if (!_collection) return;
    for (const std::shared_ptr<IAuthenticationService>& dependant : _collection->GetServiceDependencies(ServiceId())) {
        dependant->SignOut(true);
    }
}

const FederatedProviderConfig& AuthenticationServiceBase::GetProviderConfig(FederatedProvider provider) const {
    const auto& authentication = _cloudConfig->Authentication;
    if (!authentication || authentication->FederatedProviders.empty()) {
        throw std::invalid_argument("No federated providers are configured.");
    }
    for (const FederatedProviderConfig& config : authentication->FederatedProviders) {
        if (config.Provider == provider) return config;
    }
    throw std::invalid_argument("Federated provider is not configured.");
}

}  // namespace Game::Auth
