/*
 * Keeps one overall sign-in state for a set of authentication services and publishes its changes
 * on the bus. StartAsync runs the automatic sign-ins one after another and, on a server, repeats a
 * failed pass with growing pauses. Independently, OnServiceEvent follows the events the services
 * raise themselves. Both paths meet in SetGameAuthState, where the state is stored and published.
 * SignedIn requires every service to be authorised, while a single sign-out, expiry or failure is
 * enough for SignedOut.
 */
#include "backend/Auth/AuthenticationServiceCollection.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "contracts/Auth/AuthServiceExpiredEventArgs.h"
#include "contracts/Auth/AuthServiceSignInFailedEventArgs.h"
#include "contracts/Auth/AuthServiceSignedInEventArgs.h"
#include "contracts/Auth/AuthServiceSignedOutEventArgs.h"
#include "contracts/Auth/AuthServiceSigningInEventArgs.h"
#include "contracts/Cloud/CloudConfig.h"
#include "core/Utils/RuntimeBuildUtils.h"
#include "core/Utils/StringUtils.h"

namespace Runtime::Auth {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Log::Debug;

// The log text uses capitalised words, whereas fmt would print a bool as true or false.
const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// The order in which the resolver lists the services matters later: it is the order of the
// automatic sign-ins, and lookups return the first match.
AuthenticationServiceCollection::AuthenticationServiceCollection(Platform::Di::IObjectResolver& resolver)
    : _services(resolver.ResolveAll<IAuthenticationService>()), _store(resolver.Resolve<IAuthenticationStore>()) {
    // Without a cloud configuration, or without its authentication part, _config keeps its default
    // values.
    if (const auto cloud = resolver.Resolve<Runtime::Backend::CloudConfig>(); cloud && cloud->Authentication) {
        _config = *cloud->Authentication;
    }
    // Each service is handed a plain pointer to this collection, which is valid only while the
    // collection lives.
    for (const auto& service : _services) service->SetSourceCollection(this);
    _publisher = resolver.Resolve<Platform::Bus::IPublisher<GameAuthStateChangeEventArgs>>();
    // Subscribed last, because the handler reads _services and publishes through _publisher.
    _subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<AuthServiceEventArgs>>()->Subscribe(
        [this](const AuthServiceEventArgs& args) { OnServiceEvent(args); }));
}

// The subscribed handler captures this, so the subscription has to end before the object does.
AuthenticationServiceCollection::~AuthenticationServiceCollection() { Dispose(); }

// On a miss the output is set to null rather than left with the caller's earlier value.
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

// The first service whose user has an id decides. A service without a current user is passed over.
bool AuthenticationServiceCollection::TryGetPlayerId(std::optional<std::string>& playerId) const {
    for (const auto& service : _services) {
        const std::shared_ptr<IAuthUser> user = service->CurrentUser();
        if (user && user->TryGetPlayerId(playerId)) return true;
    }
    // A user that found no id may still have written to the output, so it is cleared before
    // reporting failure.
    playerId = std::nullopt;
    return false;
}

// Returns the services that depend on the given one, not those it needs. If B lists A in
// DependsOn, asking for A gives B. Only direct dependants are found.
std::vector<std::shared_ptr<IAuthenticationService>> AuthenticationServiceCollection::GetServiceDependencies(
    std::string_view serviceId) const {
    std::vector<std::shared_ptr<IAuthenticationService>> dependants;
    for (const auto& service : _services) {
        const std::vector<std::string> needs = service->DependsOn();
        if (std::find(needs.begin(), needs.end(), serviceId) != needs.end()) dependants.push_back(service);
    }
    return dependants;
}

// Inputs: the token, the store's history and remember-me, whether this is a server, the
// retry settings. State: the pause before the next server retry and the retries so far.
// Output: the overall state SignedIn, or SignedOut after a failed pass on a player's
// device (the sign-in screens let the user try) or once a server's retries ran out.
Task<void> AuthenticationServiceCollection::StartAsync(CancellationToken cancellationToken) {
    const bool server = Runtime::Utils::RuntimeBuildUtils::IsServerBuild();
    // A player's device signs in by itself only if the last session ended logged in and
    // remember-me is set. A server skips this test.
    if (!server && !(_store->SignInHistory() == SignInHistoryMode::LoggedIn && _store->RememberMe())) {
        SetGameAuthState(Runtime::Auth::GameAuthState::SignedOut);
        co_return;
    }
    // Trips on the caller's cancellation as well as on Dispose, so either one ends the pause
    // between retries.
    CancellationTokenSource stop = CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, _lifetime.Token()});
    double pause = std::max(0.0, _config.ServerSignInRetryInitialDelay);
    for (int retries = 0;; ++retries) {
        // A failed pass normally leaves SignedOut, so each retry announces LoadingSession again.
        SetGameAuthState(Runtime::Auth::GameAuthState::LoadingSession);
        Task<bool> pass = AutoLoginAllAsync(cancellationToken);
        const bool signedIn = co_await pass;
        if (signedIn || !server || stop.IsCancellationRequested()) co_return;
        // A limit of 0 or less means no limit. With a limit of 3, the passes run with retries at
        // 0, 1, 2 and 3, and the error then reports 4 failures.
        if (_config.ServerSignInMaxRetries > 0 && retries >= _config.ServerSignInMaxRetries) {
            Debug::LogError(fmt::format("Server sign-in failed {} times; no further retries", retries + 1));
            co_return;
        }
        Debug::LogWarning(fmt::format("Server sign-in failed; retrying in {:g} s", pause));
        try {
            auto wait = Platform::Async::Delay(pause, Platform::Async::DelayType::Realtime,
                                               Platform::Async::PlayerLoopTiming::Update, stop.Token());
            co_await wait;
        } catch (const Platform::Async::OperationCanceledException&) {
            co_return;
        }
        // Something else may have signed the server in meanwhile.
        if (_gameAuthState == Runtime::Auth::GameAuthState::SignedIn) co_return;
        // The pause grows by the factor up to the maximum and never shrinks: a factor below 1
        // counts as 1, and a pause already above the maximum stays as it is. Starting at 2 s with
        // factor 2 and maximum 10, the pauses are 2, 4, 8, 10, 10.
        pause = std::min(pause * std::max(1.0, _config.ServerSignInRetryDelayFactor),
                         std::max(pause, _config.ServerSignInRetryMaxDelay));
    }
}

// Signs in one service at a time and stops at the first failure, so the later ones are not tried.
// The result comes from the overall state, not from the single responses.
Task<bool> AuthenticationServiceCollection::AutoLoginAllAsync(CancellationToken cancellationToken) {
    // A copy: a service's event handler may not change the list, but the loop must not
    // depend on that.
    const auto services = _services;
    for (const auto& service : services) {
        Debug::Log("starting auto authentication service " + service->ServiceId());
        Task<Runtime::Backend::APIResponse<>> login = service->AutoLoginAsync(cancellationToken);
        const Runtime::Backend::APIResponse<> response = co_await login;
        // Read after the await, so a cancellation that arrives during the sign-in counts as a
        // failure even if the response was a success.
        const bool cancelled = cancellationToken.IsCancellationRequested();
        if (response.Success() && !cancelled) continue;
        Debug::Log(fmt::format("Auto login to {} failed , cancellation requested {}", service->ServiceId(),
                               TrueOrFalse(cancelled)));
        // An exception takes precedence over the error text, and a blank text is not logged.
        if (response.Exception()) {
            Debug::LogException(response.Exception());
        } else if (response.Error() && !Runtime::Utils::StringUtils::IsNullOrWhiteSpace(*response.Error())) {
            Debug::LogWarning(*response.Error());
        }
        break;
    }
    Debug::Log("Check if all services signed in and notify");
    // Passing true makes an incomplete pass end in SignedOut; otherwise the state would remain
    // LoadingSession.
    CheckIfAllSignedInAndNotify(true);
    co_return _gameAuthState == Runtime::Auth::GameAuthState::SignedIn;
}

// The state is set even if the services' own events have done so already. SetGameAuthState drops
// the repeat.
void AuthenticationServiceCollection::SignOut(bool isAutoSignOut) {
    const auto services = _services;
    for (const auto& service : services) service->SignOut(isAutoSignOut);
    SetGameAuthState(Runtime::Auth::GameAuthState::SignedOut);
}

std::shared_ptr<IAuthenticationService> AuthenticationServiceCollection::GetMainAuthService() const {
    for (const auto& service : _services) {
        if (service->UseInAuthForms()) return service;
    }
    // Callers get a service or an exception, never null. The GraphQL lookup below keeps the same
    // rule.
    throw std::logic_error("No sign-in service is used by the sign-in forms.");
}

std::shared_ptr<IAuthenticationService> AuthenticationServiceCollection::GetGraphQLAuthService() const {
    for (const auto& service : _services) {
        if (service->UseInGraphQL()) return service;
    }
    throw std::logic_error("No sign-in service authorises GraphQL calls.");
}

void AuthenticationServiceCollection::Dispose() {
    // Cancelling first wakes a StartAsync that is waiting between retries, which then returns
    // without another pass.
    _lifetime.Cancel();
    _subscriptions.Dispose();
}

void AuthenticationServiceCollection::SetGameAuthState(Runtime::Auth::GameAuthState state) {
    // Repeats are not published: when three services sign out in turn, listeners hear of SignedOut
    // once.
    if (state == _gameAuthState) return;
    // Stored before publishing, so a listener that leads back into this class meets the new state.
    _gameAuthState = state;
    _publisher->Publish(GameAuthStateChangeEventArgs{state});
}

void AuthenticationServiceCollection::OnServiceEvent(const AuthServiceEventArgs& args) {
    // Events without a service, or from one outside this collection, must not change the state.
    if (!args.Service() || !Contains(args.Service())) return;
    if (dynamic_cast<const AuthServiceSignedOutEventArgs*>(&args) ||
        dynamic_cast<const AuthServiceExpiredEventArgs*>(&args) ||
        dynamic_cast<const AuthServiceSignInFailedEventArgs*>(&args)) {
        SetGameAuthState(Runtime::Auth::GameAuthState::SignedOut);
    } else if (dynamic_cast<const AuthServiceSignedInEventArgs*>(&args)) {
        // Passing false leaves the state alone while other services are still to sign in.
        CheckIfAllSignedInAndNotify(false);
    } else if (const auto* signingIn = dynamic_cast<const AuthServiceSigningInEventArgs*>(&args)) {
        // The automatic sign-in keeps LoadingSession.
        if (!signingIn->IsAuto()) SetGameAuthState(Runtime::Auth::GameAuthState::SigningIn);
    }
}

void AuthenticationServiceCollection::CheckIfAllSignedInAndNotify(bool notifySignedOut) {
    // With no services at all, all_of is true and the state becomes SignedIn.
    const bool allAuthorized = std::all_of(_services.begin(), _services.end(),
                                           [](const auto& service) { return service->IsAuthorized(); });
    if (allAuthorized) {
        SetGameAuthState(Runtime::Auth::GameAuthState::SignedIn);
        return;
    }
    if (!notifySignedOut) return;
    for (const auto& service : _services) {
        Debug::Log(fmt::format("{} is authorized: {}", service->ServiceId(), TrueOrFalse(service->IsAuthorized())));
    }
    SetGameAuthState(Runtime::Auth::GameAuthState::SignedOut);
}

// Compares addresses, not service ids, so another object with the same id does not count as a
// member.
bool AuthenticationServiceCollection::Contains(const IAuthenticationService* service) const {
    return std::any_of(_services.begin(), _services.end(),
                       [service](const auto& candidate) { return candidate.get() == service; });
}

}  // namespace Runtime::Auth
