/*
 * Combines the separate sign-in states of an ordered list of services into one overall state. The
 * state moves along two paths: the start-up pass, which signs the services in one after another,
 * and the services' own events, which arrive over the bus and are mapped to a state. Both go
 * through one setter that drops repeats and publishes changes. A sign-out first runs the
 * registered steps and then signs out each service. A single lifetime token, cancelled on
 * disposal, reaches both the server's retries and the running sign-out steps.
 */
#include "game/auth/api/AuthenticationServiceCollection.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "base/utils/RuntimeBuildUtils.h"
#include "base/utils/StringUtils.h"
#include "game/auth/api/AuthServiceEventArgs.h"
#include "game/auth/api/Cognito/ServerCredentials.h"
#include "game/auth/api/SignInFailure.h"
#include "game/auth/api/SignInRetry.h"
#include "game/platformdata/api/CloudConfig.h"

namespace Game::Auth {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Log::Debug;

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

AuthenticationServiceCollection::AuthenticationServiceCollection(Platform::Di::IObjectResolver& resolver)
    : _services(resolver.ResolveAll<IAuthenticationService>()), _store(resolver.Resolve<IAuthenticationStore>()) {
    // Without a CloudConfig, or with one that has no authentication part, the settings keep their
    // defaults.
    if (const auto cloud = resolver.Resolve<Game::PlatformData::CloudConfig>(); cloud && cloud->Authentication) {
        _config = *cloud->Authentication;
    }
    for (const auto& service : _services) service->SetSourceCollection(this);
    // Set before the subscription below, because a service event can lead straight to a publish
    // through this pointer.
    _publisher = resolver.Resolve<Platform::Bus::IPublisher<GameAuthStateChangeEventArgs>>();
    _subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<AuthServiceEventArgs>>()->Subscribe(
        [this](const AuthServiceEventArgs& args) { OnServiceEvent(args); }));
}

AuthenticationServiceCollection::~AuthenticationServiceCollection() { Dispose(); }

// The first service with the id wins. On a miss the caller's pointer is overwritten with null, so
// it never keeps an earlier service.
bool AuthenticationServiceCollection::TryGetService(std::string_view serviceId,
                                                    std::shared_ptr<IAuthenticationService>& service) const {
    for (const auto& candidate : _services) {
        if (candidate->ServiceId() == serviceId) {
            service = candidate;
            return true;
        }
    }
    service = nullptr;
    return false;
}

// Asks the users in list order and passes over a service without a user or whose user has no
// player id. A miss clears whatever the caller's variable held.
bool AuthenticationServiceCollection::TryGetPlayerId(std::optional<std::string>& playerId) const {
    for (const auto& service : _services) {
        const std::shared_ptr<IAuthUser> user = service->CurrentUser();
        if (user && user->TryGetPlayerId(playerId)) return true;
    }
    playerId = std::nullopt;
    return false;
}

// Finds direct dependants only, in list order. If B needs A and C needs only B, asking for A gives
// B alone.
std::vector<std::shared_ptr<IAuthenticationService>> AuthenticationServiceCollection::GetServiceDependencies(
    std::string_view serviceId) const {
    std::vector<std::shared_ptr<IAuthenticationService>> dependants;
    for (const auto& service : _services) {
        const std::vector<std::string> needs = service->DependsOn();
        if (std::find(needs.begin(), needs.end(), serviceId) != needs.end()) dependants.push_back(service);
    }
    return dependants;
}

// Inputs: the token, the store's history, remembered account and remember-me, whether this
// is a server, the command line's account, the retry settings. Output: the overall state
// SignedIn; or SignedOut after a failed pass on a player's device (the sign-in screens let
// the user try); or, on a server, which has no screens, the program's end (exit code 1)
// once its sign-in fails in a way another attempt cannot mend or the retries ran out.
Task<void> AuthenticationServiceCollection::StartAsync(CancellationToken cancellationToken) {
    const bool server = Base::Utils::RuntimeBuildUtils::IsServerBuild();
    // Has to run before the history is read below: this sign-out records SignedOut, which then
    // keeps a player's device from signing in automatically.
    SignOutAnotherRememberedAccount(server);
    if (!server && !(_store->SignInHistory() == SignInHistoryMode::LoggedIn && _store->RememberMe())) {
        SetGameAuthState(Game::Auth::GameAuthState::SignedOut);
        co_return;
    }
    if (!server) {
        // The response is not used here: the pass has already logged a failure and set the final
        // state.
        Task<Response> pass = StartPassAsync(cancellationToken);
        co_await pass;
        co_return;
    }
    // Either the caller's cancellation or the disposal of this collection ends the retries,
    // including a pause between two of them.
    CancellationTokenSource stop =
        CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, _lifetime.Token()});
    SignInRetry::Attempt attempt = [this](CancellationToken token) { return StartPassAsync(std::move(token)); };
    Task<Response> signingIn = SignInRetry::RunAsync(std::move(attempt), _config, "Server sign-in", stop.Token());
    const Response result = co_await signingIn;
    // The stop token is tested as well as the response, since an ordinary failure may come back
    // after cancellation was asked for. Only a failure nobody cancelled gets to the program's end.
    if (result.Success() || result.Cancelled() || stop.IsCancellationRequested()) co_return;
    EndProgramAtStartUp(SignInFailure::Of(result).Describe("The server"));
}

Task<AuthenticationServiceCollection::Response> AuthenticationServiceCollection::StartPassAsync(
    CancellationToken cancellationToken) {
    // Something else may have signed the server in between two tries.
    if (_gameAuthState == Game::Auth::GameAuthState::SignedIn) co_return Response::FromSuccess();
    // A failed earlier try has left SignedOut, so each new try announces LoadingSession again.
    SetGameAuthState(Game::Auth::GameAuthState::LoadingSession);
    Task<Response> pass = AutoLoginAllAsync(cancellationToken);
    Response response = co_await pass;
    co_return response;
}

// The account this run is given is not the one the device remembers: that one is signed
// out first (history SignedOut) and its session forgotten, so that neither its session nor
// its stored password signs this run in; a player's sign-in then starts from SignedOut.
void AuthenticationServiceCollection::SignOutAnotherRememberedAccount(bool server) {
    if (!ServerCredentials::RemembersAnotherAccount(_store->Email(), server)) return;
    // The e-mails are personal data: the line names neither.
    Debug::Log("The remembered account is not the one this run is given: it is signed out first");
    const auto services = _services;
    // The services are called directly and not through SignOut, so the steps registered to run
    // before a sign-out do not run here. False marks it as the user's own sign-out, not an
    // automatic one.
    for (const auto& service : services) service->SignOut(false);
    _store->SetSessionTokens(std::nullopt);
}

Task<AuthenticationServiceCollection::Response> AuthenticationServiceCollection::AutoLoginAllAsync(
    CancellationToken cancellationToken) {
    // A copy: a service's event handler may not change the list, but the loop must not
    // depend on that.
    const auto services = _services;
    std::optional<Response> failure;
    for (const auto& service : services) {
        Debug::Log(fmt::format("starting auto authentication service {}", service->ServiceId()));
        Task<Response> login = service->AutoLoginAsync(cancellationToken);
        Response response = co_await login;
        // Read after the await, because a service may succeed although cancellation came
        // meanwhile. Such a pass stops here too and is reported as cancelled, not as successful.
        const bool cancelled = cancellationToken.IsCancellationRequested();
        if (response.Success() && !cancelled) continue;
        Debug::Log(fmt::format("Auto login to {} failed , cancellation requested {}", service->ServiceId(),
                               TrueOrFalse(cancelled)));
        if (response.Exception()) {
            Debug::LogException(response.Exception());
        } else if (response.Error() && !Base::Utils::StringUtils::IsNullOrWhiteSpace(*response.Error())) {
            Debug::LogWarning(*response.Error());
        }
        failure = cancelled ? Response::FromCancelled() : std::move(response);
        break;
    }
    Debug::Log("Check if all services signed in and notify");
    // Runs after a failure as well, so that the pass always leaves LoadingSession for SignedIn or
    // SignedOut.
    CheckIfAllSignedInAndNotify(true);
    // The overall state decides before the recorded failure does: if one service failed but all of
    // them report being authorised, the pass still counts as a success.
    if (_gameAuthState == Game::Auth::GameAuthState::SignedIn) co_return Response::FromSuccess();
    if (failure) co_return *failure;
    co_return Response::FromError("Not every sign-in service is signed in");
}

void AuthenticationServiceCollection::SignOut(bool isAutoSignOut) {
    // A request that arrives while the steps run joins the sign-out under way. An automatic one
    // joined by the user's own gives true && false, so the services are signed out as by the user;
    // a later automatic request cannot turn that back.
    if (_signingOut) {
        _signOutIsAuto = _signOutIsAuto && isAutoSignOut;
        return;
    }
    if (_beforeSignOut.empty()) {
        SignOutServices(isAutoSignOut);
        return;
    }
    std::vector<SignOutStep> steps;
    // The steps are copied in reverse order of adding, so a step added or removed during the
    // sign-out does not disturb the loop that runs them.
    for (auto step = _beforeSignOut.rbegin(); step != _beforeSignOut.rend(); ++step) steps.push_back(step->second);
    // Both fields are set before the call below, which may finish within itself and clear the
    // flag. Set afterwards, the flag would stay true and each later sign-out would only join one
    // that has already ended.
    _signingOut = true;
    _signOutIsAuto = isAutoSignOut;
    SignOutAfterStepsAsync(std::move(steps), _lifetime.Token()).Forget();
}

// Inputs: the steps in the order they run, the collection's lifetime. Output: every
// service signed out once each step has ended, whatever it ended with; nothing when the
// collection went meanwhile. Steps that end at once make the whole sign-out end within
// the call.
Task<void> AuthenticationServiceCollection::SignOutAfterStepsAsync(std::vector<SignOutStep> steps,
                                                                   CancellationToken lifetime) {
    for (const SignOutStep& step : steps) {
        // A step that raises must not keep the user signed in: its error is logged, a cancellation
        // is passed over silently, and the next step follows.
        try {
            Task<void> running = step(lifetime);
            co_await running;
        } catch (...) {
            if (!Platform::Async::IsCancellation(std::current_exception())) {
                Debug::LogException(std::current_exception());
            }
        }
        // Tests the coroutine's own copy of the token, so no member is touched once the collection
        // has gone.
        if (lifetime.IsCancellationRequested()) co_return;
    }
    _signingOut = false;
    // The flag is read only now, after the last step, so that requests which joined during the
    // steps count.
    SignOutServices(_signOutIsAuto);
}

void AuthenticationServiceCollection::SignOutServices(bool isAutoSignOut) {
    const auto services = _services;
    for (const auto& service : services) service->SignOut(isAutoSignOut);
    // The services' events may have set this state already, and then the call does nothing. It
    // still matters when no event came.
    SetGameAuthState(Game::Auth::GameAuthState::SignedOut);
}

// The handle removes its step by id, not by position, since positions shift when other steps go.
// Removing a step does not take it out of a sign-out already running, which holds its own copies.
Platform::Bus::Subscription AuthenticationServiceCollection::AddBeforeSignOutStep(SignOutStep step) {
    const int id = _nextStepId++;
    _beforeSignOut.emplace_back(id, std::move(step));
    return Platform::Bus::Subscription(
        [this, id] { std::erase_if(_beforeSignOut, [id](const auto& entry) { return entry.first == id; }); });
}

// The first match in list order is returned. A missing one raises, so callers need not test for
// null.
std::shared_ptr<IAuthenticationService> AuthenticationServiceCollection::GetMainAuthService() const {
    for (const auto& service : _services) {
        if (service->UseInAuthForms()) return service;
    }
    throw std::logic_error("No sign-in service is used by the sign-in forms.");
}

std::shared_ptr<IAuthenticationService> AuthenticationServiceCollection::GetGraphQLAuthService() const {
    for (const auto& service : _services) {
        if (service->UseInGraphQL()) return service;
    }
    throw std::logic_error("No sign-in service authorises GraphQL calls.");
}

// The destructor calls this too, so it may run twice, and anything added here has to bear that.
void AuthenticationServiceCollection::Dispose() {
    _lifetime.Cancel();
    _subscriptions.Dispose();
}

// The field changes before the publish, so a handler that reads the state sees the new value.
// Three services signing out in a row lead to one SignedOut message, as the second and third calls
// return at once.
void AuthenticationServiceCollection::SetGameAuthState(Game::Auth::GameAuthState state) {
    if (state == _gameAuthState) return;
    _gameAuthState = state;
    _publisher->Publish(GameAuthStateChangeEventArgs{state});
}

void AuthenticationServiceCollection::OnServiceEvent(const AuthServiceEventArgs& args) {
    // The bus may carry events of services outside this list; those must not move the overall
    // state.
    if (!args.Service() || !Contains(args.Service())) return;
    // One service that is lost is enough to make the whole program SignedOut, whatever the others
    // report.
    if (dynamic_cast<const AuthServiceSignedOutEventArgs*>(&args) ||
        dynamic_cast<const AuthServiceExpiredEventArgs*>(&args) ||
        dynamic_cast<const AuthServiceSignInFailedEventArgs*>(&args)) {
        SetGameAuthState(Game::Auth::GameAuthState::SignedOut);
    } else if (dynamic_cast<const AuthServiceSignedInEventArgs*>(&args)) {
        // False, because the other services may still be on their way: a first sign-in out of two
        // leaves the state as it is.
        CheckIfAllSignedInAndNotify(false);
    } else if (const auto* signingIn = dynamic_cast<const AuthServiceSigningInEventArgs*>(&args)) {
        // The automatic sign-in keeps LoadingSession.
        if (!signingIn->IsAuto()) SetGameAuthState(Game::Auth::GameAuthState::SigningIn);
    }
}

// The state becomes SignedIn only when every service is authorised; an empty list passes that test
// as well. Otherwise the caller chooses whether the gap means SignedOut or just not finished yet.
void AuthenticationServiceCollection::CheckIfAllSignedInAndNotify(bool notifySignedOut) {
    const bool allAuthorized =
        std::all_of(_services.begin(), _services.end(), [](const auto& service) { return service->IsAuthorized(); });
    if (allAuthorized) {
        SetGameAuthState(Game::Auth::GameAuthState::SignedIn);
        return;
    }
    if (!notifySignedOut) return;
    for (const auto& service : _services) {
        Debug::Log(fmt::format("{} is authorized: {}", service->ServiceId(), TrueOrFalse(service->IsAuthorized())));
    }
    SetGameAuthState(Game::Auth::GameAuthState::SignedOut);
}

// Compares the objects themselves, not their ids.
bool AuthenticationServiceCollection::Contains(const IAuthenticationService* service) const {
    return std::any_of(_services.begin(), _services.end(),
                       [service](const auto& candidate) { return candidate.get() == service; });
}

}  // namespace Game::Auth
