/*
 * Signs the player in to the game services with another provider's ID token and turns backend
 * notifications into this service's auth events. A sign-in requested here sets the user and
 * publishes its outcome itself, while the sign-in flag keeps the backend handlers from reporting
 * the same outcome again. Sign-ins and failures that the backend reports at other times go through
 * those handlers. On both paths the user is set before the signed-in event goes out, so listeners
 * can read it.
 */
#include "game/gameservices/api/GameServicesAuthenticationService.h"

#include <stdexcept>

#include "Platform/Async/CancellableWait.h"
#include "Platform/Async/OperationCanceledException.h"
#include "base/utils/StringUtils.h"
#include "game/auth/api/AuthServiceEventArgs.h"

namespace Game::GameServices {

using Game::Auth::FederatedProvider;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

namespace {

[[noreturn]] void NotSupported(const char* what) {
    throw std::logic_error(std::string(what) + " is not supported by the game-services sign-in");
}

}  // namespace

GameServicesAuthenticationService::GameServicesAuthenticationService(Platform::Di::IObjectResolver& resolver)
    : BaseAuthenticationService<GameServicesAuthUser>(resolver),
      _gameServices(resolver.Resolve<Game::Startup::IGameServices>()),
      _backend(resolver.Resolve<Platform::Services::IPlayerAuthentication>()) {
    // Followed from the start: the embedded backend's notifications exist before its
    // initialisation, so none can slip by between the start and a later hook.
    _subscriptions.Add(_backend->Expired().Subscribe([this] { Expire(); }));
    _subscriptions.Add(_backend->SignedIn().Subscribe([this] { OnBackendSignedIn(); }));
    _subscriptions.Add(_backend->SignedOut().Subscribe([this] { OnBackendSignedOut(); }));
    _subscriptions.Add(
        _backend->SignInFailed().Subscribe([this](const std::exception_ptr& error) { OnBackendSignInFailed(error); }));
}

// The handlers hold a plain pointer to this object, so the hooks must go before it does, even if
// Dispose was never called.
GameServicesAuthenticationService::~GameServicesAuthenticationService() { _subscriptions.Dispose(); }

bool GameServicesAuthenticationService::IsSignedIn() const { return _backend->IsSignedIn(); }

bool GameServicesAuthenticationService::IsAuthorized() const {
    // The backend can be authorised a moment before CompleteSignIn has set the user; until then
    // the answer is false.
    return _backend->IsAuthorized() && CurrentUser() != nullptr;
}

bool GameServicesAuthenticationService::IsExpired() const { return _backend->IsExpired(); }

std::optional<std::string> GameServicesAuthenticationService::IdToken() const {
    std::string token = _backend->AccessToken();
    // An empty token is reported as none, so callers need only test whether a value is present.
    if (token.empty()) return std::nullopt;
    return token;
}

void GameServicesAuthenticationService::Expire() {
    // Listeners are told before the base class acts on the expiry.
    NotifyServiceAuthEvent(Game::Auth::AuthServiceExpiredEventArgs(this));
    BaseAuthenticationService<GameServicesAuthUser>::Expire();
}

void GameServicesAuthenticationService::SignOutInternal() {
    if (_backend->IsSignedIn()) {
        // The backend's signed-out notification clears the user and announces it.
        _backend->SignOut(false);
    }
    // Also covers a user still held while the backend is not signed in; in that case no signed-out
    // event is published from here.
    SetCurrentUser(nullptr);
}

Task<GameServicesAuthenticationService::Response> GameServicesAuthenticationService::AutoLoginInternalAsync(
    CancellationToken) {
    // Reports success without contacting the backend or setting a user; the actual sign-in is
    // LoginUsingDependencyTokenAsync.
    co_return Response::FromSuccess();
}

Task<GameServicesAuthenticationService::Response>
GameServicesAuthenticationService::LoginWithEmailPasswordInternalAsync(std::string, std::string, CancellationToken) {
    // This body has no co_await or co_return and so is no coroutine: the exception leaves the call
    // itself, not the returned task. The same holds for the three methods that follow.
    NotSupported("A password sign-in");
}

Task<GameServicesAuthenticationService::Response> GameServicesAuthenticationService::UpdatePasswordAsync(
    std::string, CancellationToken) {
    NotSupported("A password change");
}

Task<GameServicesAuthenticationService::Response> GameServicesAuthenticationService::RequestResetPasswordAsync(
    std::string, CancellationToken) {
    NotSupported("A password reset");
}

Task<Game::Auth::FederatedSignInResult> GameServicesAuthenticationService::FederatedSignInAsync(FederatedProvider,
                                                                                                CancellationToken) {
    NotSupported("A federated sign-in");
}

void GameServicesAuthenticationService::Dispose() {
    BaseAuthenticationService<GameServicesAuthUser>::Dispose();
    _subscriptions.Dispose();
}

std::string GameServicesAuthenticationService::GetOpenIdProviderName(FederatedProvider provider) const {
    if (provider != FederatedProvider::None) return GetProviderConfig(provider).GameServicesOpenIdProviderName;
    const auto& authentication = Config().Authentication;
    // Without an authentication section the name comes from a default-constructed configuration.
    return authentication ? authentication->GameServicesOpenIdProviderName
                          : Game::Auth::AuthenticationConfig{}.GameServicesOpenIdProviderName;
}

// Inputs: the provider of the Cognito user, its ID token, the token. State: the sign-in
// flag. Output: success with CurrentUser set and the signed-in event published after it;
// the cancelled result; or, for any other error, the sign-in-failed event, an automatic
// sign-out and the failure.
Task<GameServicesAuthenticationService::Response> GameServicesAuthenticationService::LoginUsingDependencyTokenAsync(
    FederatedProvider provider, std::string dependencyToken, CancellationToken cancellationToken) {
    std::exception_ptr error;
    // Set before the first wait, so that backend notifications raised during this sign-in find it.
    _signingIn = true;
    try {
        // Checked before the game services are started, but inside the try, so a blank token takes
        // the same route as any other failure, with its event and sign-out.
        if (Base::Utils::StringUtils::IsNullOrWhiteSpace(dependencyToken)) {
            throw std::runtime_error("Dependency is not authorized");
        }
        // InitializeAsync gets no token: cancelling ends this wait, not the start of the game
        // services.
        Task<Game::Startup::GameInitializationResult> initializing =
            Platform::Async::WaitWithCancellation(_gameServices->InitializeAsync(), cancellationToken);
        const Game::Startup::GameInitializationResult initialized = co_await initializing;
        if (!initialized.Success()) std::rethrow_exception(initialized.Exception());
        cancellationToken.ThrowIfCancellationRequested();
        const std::string providerName = GetOpenIdProviderName(provider);
        Task<void> signIn = _backend->SignInWithOpenIdConnectAsync(
            providerName, std::move(dependencyToken), Platform::Services::SignInOptions{true}, cancellationToken);
        co_await signIn;
        // A cancellation that arrives while the backend is finishing gives the cancelled result
        // before any user is set.
        cancellationToken.ThrowIfCancellationRequested();
        CompleteSignIn();
        // Cleared before the event goes out, so a listener that reacts at once no longer has its
        // backend notifications ignored.
        _signingIn = false;
        NotifyServiceAuthEvent(Game::Auth::AuthServiceSignedInEventArgs(this));
        co_return Response::FromSuccess();
    } catch (...) {
        error = std::current_exception();
    }
    _signingIn = false;
    // A cancelled sign-in is no failure: it returns before the failure event and the sign-out.
    if (Platform::Async::IsCancellation(error)) co_return Response::FromCancelled();
    OnSignInFailed(error, true);
    co_return Response::FromException(error);
}

void GameServicesAuthenticationService::CompleteSignIn() {
    const std::optional<Platform::Services::PlayerInfo> player = _backend->Player();
    // Without a player the user gets an empty id; it then exists, but TryGetPlayerId and
    // TryGetUserId return false.
    SetCurrentAuthUser(std::make_shared<GameServicesAuthUser>(player ? player->Id : std::string()));
}

void GameServicesAuthenticationService::OnBackendSignedIn() {
    // LoginUsingDependencyTokenAsync does both steps below itself; without this return one sign-in
    // would be announced twice.
    if (_signingIn) return;
    CompleteSignIn();
    NotifyServiceAuthEvent(Game::Auth::AuthServiceSignedInEventArgs(this));
}

void GameServicesAuthenticationService::OnBackendSignedOut() {
    // Not tied to the sign-in flag: a sign-out clears the user whenever it comes, and does so
    // before listeners hear of it.
    SetCurrentUser(nullptr);
    NotifyServiceAuthEvent(Game::Auth::AuthServiceSignedOutEventArgs(this));
}

void GameServicesAuthenticationService::OnBackendSignInFailed(const std::exception_ptr& error) {
    // During a requested sign-in the failure reaches that call as an exception and is reported
    // there once.
    if (_signingIn) return;
    NotifyServiceAuthEvent(Game::Auth::AuthServiceSignInFailedEventArgs(this, error));
}

}  // namespace Game::GameServices
