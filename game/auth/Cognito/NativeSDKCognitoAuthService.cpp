/*
 * Keeps one Cognito user-pool session going by moving it through a small state machine. Password,
 * remembered-token and federated sign-ins each start with BeginSignIn, obtain tokens for a
 * CognitoUser and meet in CompleteSignInAsync, which reads the user's details, stores the tokens,
 * arms the timers and sets Authorized. From there timers and application resumes lead to a refresh
 * or to expiry. The coroutines share _state, the current user and _generation: they copy the
 * counter before waiting and compare it afterwards, and EndSession raises it, so an answer for an
 * ended session is dropped. SetState turns changes of state into events, so it has to run after
 * the data that listeners will look at is in place.
 */
#include "game/auth/Cognito/NativeSDKCognitoAuthService.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/AggregateException.h"
#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Log/Debug.h"
#include "base/utils/RuntimeBuildUtils.h"
#include "base/utils/StringUtils.h"
#include "game/auth/Cognito/CognitoEndpoint.h"
#include "game/auth/Cognito/SystemSessionClock.h"
#include "game/auth/Cognito/TokenSchedule.h"
#include "game/auth/Federated/FederatedRedirectLink.h"
#include "game/auth/api/AuthServiceEventArgs.h"
#include "game/auth/api/Cognito/AuthenticationConstants.h"
#include "game/auth/api/Cognito/CognitoApiException.h"
#include "game/auth/api/Cognito/ServerCredentials.h"
#include "game/auth/api/FederatedSessionTokens.h"
#include "game/auth/api/LocalIsoDateTime.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Auth {

using Base::Utils::StringUtils;
using Platform::Async::CancellationToken;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Log::Debug;
using CognitoState = CognitoAuthServiceState;

namespace {

std::string MessageOf(const std::exception_ptr& error) { return Platform::Async::MessageOf(error, "unknown error"); }

const char* NameOf(CognitoState state) {
    switch (state) {
        case CognitoState::SignedOut:
            return "SignedOut";
        case CognitoState::SigningIn:
            return "SigningIn";
        case CognitoState::Authorized:
            return "Authorized";
        case CognitoState::Refreshing:
            return "Refreshing";
        case CognitoState::Expired:
            return "Expired";
    }
    // Reached for a value that matches no case above; without it control would run off the end of
    // a function that must return a value.
    return "Unknown";
}

// Absent, empty and whitespace-only text count alike. The test for a missing value comes first
// because the second one dereferences the optional.
bool IsBlank(const std::optional<std::string>& text) { return !text || StringUtils::IsNullOrWhiteSpace(*text); }

// The pool's verdict on a remembered session: it takes its tokens no more (they ended, were
// revoked, or come from data the pool no longer has) or knows the account no more. That
// is how a remembered session ends, and the stored credentials sign in next; any other
// failure is a fault worth a report.
bool IsRefusedByThePool(const std::exception_ptr& error) {
    // Rethrowing is how the type behind an exception_ptr is found. The pointer must not be null:
    // callers pass one they have just caught.
    try {
        std::rethrow_exception(error);
    } catch (const CognitoApiException& refused) {
        return refused.ErrorType() == "NotAuthorizedException" || refused.ErrorType() == "UserNotFoundException";
    } catch (...) {
        return false;
    }
}

CognitoAuthUser::Attributes ToAttributes(const std::vector<AttributeType>& list) {
    CognitoAuthUser::Attributes attributes;
    // A name that occurs twice keeps its last value: "locale" = "en" followed by "locale" = "fr"
    // leaves "fr".
    for (const AttributeType& attribute : list) attributes[attribute.Name] = attribute.Value;
    return attributes;
}

}  // namespace

NativeSDKCognitoAuthService::NativeSDKCognitoAuthService(Platform::Di::IObjectResolver& resolver)
    : BaseAuthenticationService<CognitoAuthUser>(resolver) {
    const auto& authentication = Config().Authentication;
    // Other methods dereference Config().Authentication without a test of their own and rely on
    // this throw to have ruled out a missing section.
    if (!authentication) throw std::logic_error("CloudConfig has no Authentication settings");
    CognitoEndpoint::RequireRegion(authentication->RegionName);
    _api = resolver.Resolve<ICognitoApiService>();
    _federated = resolver.Resolve<IFederatedProviderAuthService>();
    _texts = resolver.Resolve<Game::UI::LocalizationDatabase>();
    // Optional, unlike the three services above: FederatedSignInAsync tests the pointer before it
    // opens a page, and the other kinds of sign-in never use it.
    _urlService = resolver.TryResolve<Game::Startup::IApplicationUrlService>();
    _clock = SystemSessionClock::Resolve(resolver);

    if (auto deepLinks = resolver.TryResolve<Platform::Bus::IAsyncSubscriber<Game::Startup::DeepLinkEventArgs>>()) {
        // The handler holds a plain pointer to this object, so the subscription has to be disposed
        // of before the object goes. Without a deep-link bus, a federated sign-in can end only by
        // its time limit or by cancellation.
        _subscriptions.Add(deepLinks->Subscribe(
            [this](std::shared_ptr<const Game::Startup::DeepLinkEventArgs> args, CancellationToken token) {
                return HandleDeepLinkAsync(std::move(args), std::move(token));
            }));
    }
    if (auto pauses = resolver.TryResolve<Platform::Bus::ISubscriber<Game::Startup::ApplicationPausedEventArgs>>()) {
        _subscriptions.Add(pauses->Subscribe(
            [this](const Game::Startup::ApplicationPausedEventArgs& args) { OnApplicationPaused(args); }));
    }
}

// Subscriptions and timers hold callbacks that point at this object, so both are taken down here.
// The state is not changed, so destruction announces no sign-out.
NativeSDKCognitoAuthService::~NativeSDKCognitoAuthService() {
    _subscriptions.Dispose();
    EndSession();
}

std::string NativeSDKCognitoAuthService::ServiceId() const { return AuthenticationConstants::CognitoServiceId; }

// An expired session still counts as signed in: the user is known, though the tokens are no longer
// good. SigningIn does not count yet.
bool NativeSDKCognitoAuthService::IsSignedIn() const {
    return _state == CognitoState::Authorized || _state == CognitoState::Refreshing || _state == CognitoState::Expired;
}

// Goes by the state alone, not by the clock. When the tokens have ended but the expiry timer has
// not fired yet, this and IsExpired are both true.
bool NativeSDKCognitoAuthService::IsAuthorized() const {
    return _state == CognitoState::Authorized || _state == CognitoState::Refreshing;
}

bool NativeSDKCognitoAuthService::IsExpired() const {
    if (_state == CognitoState::Expired) return true;
    // Covers the gap between the moment the tokens end and the moment the state follows. A user
    // without tokens is not expired, merely without a session.
    const auto user = CurrentAuthUser();
    return user && user->User()->SessionTokens() && !user->User()->IsSessionValid(Now());
}

// Hands out whatever token the current user holds, without looking at the state or the token's
// end. A caller that needs a usable token has to check IsExpired as well.
std::optional<std::string> NativeSDKCognitoAuthService::IdToken() const {
    const auto user = CurrentAuthUser();
    if (!user || !user->User()->SessionTokens()) return std::nullopt;
    return user->User()->SessionTokens()->IdToken;
}

// Ends the session without SetState, so nobody is told of a sign-out. The destructor repeats the
// first two steps; by then EndSession finds no refresh left to cancel.
void NativeSDKCognitoAuthService::Dispose() {
    _subscriptions.Dispose();
    EndSession();
    BaseAuthenticationService<CognitoAuthUser>::Dispose();
}

// The one way the state changes: a change announces what it means, once.
void NativeSDKCognitoAuthService::SetState(CognitoState state) {
    const CognitoState old = _state;
    // Written before the event goes out, so a listener that asks IsSignedIn or IsAuthorized gets
    // the new answer.
    _state = state;
    // Repeats are silent. An automatic sign-in sets SigningIn, and the password sign-in it falls
    // back to sets it again through BeginSignIn.
    if (old == state) return;
    switch (state) {
        // SigningIn to SignedOut says nothing, while Authorized, Refreshing or Expired to
        // SignedOut sends the signed-out event.
        case CognitoState::SignedOut:
            // A failed sign-in is announced by its failure instead.
            if (old != CognitoState::SigningIn) NotifyServiceAuthEvent(AuthServiceSignedOutEventArgs(this));
            return;
        case CognitoState::Authorized:
            // A refresh is not a new sign-in.
            if (old != CognitoState::Refreshing) NotifyServiceAuthEvent(AuthServiceSignedInEventArgs(this));
            return;
        case CognitoState::Expired:
            NotifyServiceAuthEvent(AuthServiceExpiredEventArgs(this));
            return;
        case CognitoState::SigningIn:
        case CognitoState::Refreshing:
            return;
    }
}

// Stops what could still act for the session: its timers and a refresh under way. State, current
// user and stored tokens are left alone, so each caller decides what becomes of them.
void NativeSDKCognitoAuthService::EndSession() {
    _timers.CancelAll();
    if (_refreshInFlight) {
        _refreshInFlight->Cancel();
        _refreshInFlight.reset();
    }
    // Outdates waiting coroutines. A sign-in that noted 7 and wakes up to find 8 knows that its
    // session has been replaced or ended, and must not touch the state.
    ++_generation;
}

// Callers read _generation after this call, not before: EndSession raises it, and a number noted
// earlier would make the new attempt look outdated from the start.
void NativeSDKCognitoAuthService::BeginSignIn() {
    EndSession();
    SetState(CognitoState::SigningIn);
}

// A password user belongs to the pool's general client, a federated user to the client configured
// for that provider.
std::string NativeSDKCognitoAuthService::GetClientId(FederatedProvider provider) const {
    if (provider == FederatedProvider::None) return Config().Authentication->ClientId;
    return GetProviderConfig(provider).ClientId;
}

std::shared_ptr<CognitoUser> NativeSDKCognitoAuthService::CreateUser(FederatedProvider provider,
                                                                     std::optional<std::string> email) const {
    // The e-mail serves as user name for password accounts only. A restore passes the stored
    // e-mail for every provider, and it is dropped here for the federated ones.
    std::optional<std::string> userName = provider == FederatedProvider::None ? std::move(email) : std::nullopt;
    return std::make_shared<CognitoUser>(std::move(userName), GetClientId(provider),
                                         Config().Authentication->UserPoolId);
}

Task<NativeSDKCognitoAuthService::Response> NativeSDKCognitoAuthService::LoginUsingDependencyTokenAsync(
    FederatedProvider, std::string, CancellationToken) {
    // The co_return below is never reached, but it makes the body a coroutine, so the error
    // travels through the task instead of leaving the call itself.
    throw std::logic_error(ServiceId() + " is not configured to use dependency tokens.");
    co_return Response::FromSuccess();
}

// ---- Password sign-in and the session's completion --------------------------------------

// The password step's error reaches the caller (the base announces the failure and signs
// out); a failure while completing is a failed response. Either way the state leaves
// SigningIn for SignedOut, which announces nothing: the failure is the announcement.
Task<NativeSDKCognitoAuthService::Response> NativeSDKCognitoAuthService::LoginWithEmailPasswordInternalAsync(
    std::string email, std::string password, CancellationToken cancellationToken) {
    auto user = CreateUser(FederatedProvider::None, std::move(email));
    BeginSignIn();
    const std::uint64_t generation = _generation;
    Debug::Log("Cognito sign in with email password begin");
    try {
        Task<void> signingIn = _api->InitiateUserSrpAuthAsync(user, {std::move(password)}, cancellationToken);
        co_await signingIn;
    } catch (...) {
        // Resets the state only while it still belongs to this attempt. If a newer sign-in or a
        // sign-out raised the counter during the wait, the state is theirs.
        if (generation == _generation) SetState(CognitoState::SignedOut);
        throw;
    }
    // The password was accepted, but the session it was meant for has ended. The tokens are not
    // used, and the state is left to whoever ended it.
    if (generation != _generation) co_return Response::FromCancelled();

    std::exception_ptr error;
    try {
        Task<void> completing = CompleteSignInAsync(FederatedProvider::None, user, generation, cancellationToken);
        co_await completing;
        co_return Response::FromSuccess();
    } catch (const OperationCanceledException&) {
        // Caught apart from other errors only to keep a cancellation out of the failure log; both
        // build the response from the exception.
        error = std::current_exception();
    } catch (...) {
        error = std::current_exception();
        Debug::Log(fmt::format("Cognito sign in async failed {}", MessageOf(error)));
    }
    if (generation == _generation) SetState(CognitoState::SignedOut);
    co_return Response::FromException(error);
}

// The common last step of password, restored, refreshed and federated sessions. The user must
// already hold its tokens, and generation is the number the caller noted when its attempt began.
// Until the details arrive nothing of the session is changed, so a failed read leaves the current
// user, the stored tokens and the timers as they were.
Task<void> NativeSDKCognitoAuthService::CompleteSignInAsync(FederatedProvider provider,
                                                            std::shared_ptr<CognitoUser> user, std::uint64_t generation,
                                                            CancellationToken cancellationToken) {
    Task<GetUserResponse> reading = _api->GetUserAsync(user, cancellationToken);
    const GetUserResponse details = co_await reading;
    // Checked after the method's one wait. Nothing below suspends, so the user, the store, the
    // timers and the state are updated in one go for the same session.
    if (generation != _generation) throw OperationCanceledException();
    std::optional<CognitoAuthUser::Attributes> attributes;
    // No list in the answer stays "no attributes", which is kept apart from an empty list, which
    // gives an empty map.
    if (details.UserAttributes) attributes = ToAttributes(*details.UserAttributes);
    SetCurrentAuthUser(std::make_shared<CognitoAuthUser>(provider, user, std::move(attributes)));
    const UserSessionTokens session = user->SessionTokens().value_or(UserSessionTokens{});
    // What is stored here is what AutoLoginWithSessionTokensAsync reads at the next start. A
    // refresh passes through here too, so the stored copy follows the newest tokens.
    AuthStore().SetSessionTokens(FederatedSessionTokens::FromCognitoUserSession(provider, session));
    ScheduleTokenHandlers(session);
    // Comes last because it may announce the sign-in: listeners then find the user, the stored
    // tokens and the timers ready.
    SetState(CognitoState::Authorized);
}

// ---- Token timers ----------------------------------------------------------------------

void NativeSDKCognitoAuthService::ScheduleTokenHandlers(const UserSessionTokens& session) {
    // Runs after each completed sign-in or refresh and again on resume, and sets the timers afresh
    // from the tokens and the present time.
    const AuthenticationConfig& config = *Config().Authentication;
    const TokenSchedule schedule = TokenSchedule::From(session, Now(), config);
    if (schedule.RefreshDelay) {
        ScheduleRefresh(*schedule.RefreshDelay);
    } else {
        // Without a refresh delay, a timer left from an earlier schedule must go too, or it would
        // start a refresh this schedule does not provide for.
        _timers.CancelRefresh();
    }
    ScheduleExpiration(schedule.ExpiryDelay);
    // Runs beside the exact expiry timer as a second way to notice the end of the session.
    _timers.StartExpirationCheck(config.ExpirationCheckInterval, [this] { CheckExpiration(); });
    Debug::Log(fmt::format("Cognito sign in completed Issued Time: {} ExpiryTime: {}",
                           LocalIsoDateTime::Format(session.IssuedTime),
                           LocalIsoDateTime::Format(session.ExpirationTime)));
}

// When it fires, the refresh runs only for a session that is still in use and not being
// refreshed already (a resume may reschedule while one is under way).
void NativeSDKCognitoAuthService::ScheduleRefresh(double delaySeconds) {
    _timers.ScheduleRefresh(delaySeconds, [this] {
        if (_state != CognitoState::Authorized || IsBlank(IdToken())) return;
        // The empty token means no caller can cancel this refresh; the refresh's own source still
        // can. Nobody waits for the result, which is fine because StartRefreshAsync logs a failure
        // and plans the next try itself.
        StartRefreshAsync({}).Forget();
    });
}

// CheckExpiration and OnApplicationPaused pass 0 when the session has already ended, so expiry
// takes the same path as one that was timed in advance.
void NativeSDKCognitoAuthService::ScheduleExpiration(double delaySeconds) {
    _timers.ScheduleExpiration(delaySeconds, [this] { Expire(); });
}

// The periodic check catches a session whose end came while no timer could see it.
void NativeSDKCognitoAuthService::CheckExpiration() {
    const auto user = CurrentAuthUser();
    // Having no current user also falls through to expiry, not only a session that has run out.
    if (user && user->User()->IsSessionValid(Now())) return;
    if (_state == CognitoState::Expired) return;
    // Keeps a planned refresh from starting in the short time before the expiry runs.
    _timers.CancelRefresh();
    ScheduleExpiration(0);
}

// Inputs: the current user's session and refresh token; the caller's token (the restore
// at start-up), linked with the refresh's own cancellation, which a sign-out, an expiry
// or a new sign-in pulls. State: Refreshing while under way. Output: success with the new
// session stored and rescheduled; a failure returns the state to what it was (Authorized
// tries again after RefreshAttemptFrequency); a result that arrives for an older
// generation is dropped as cancelled.
Task<NativeSDKCognitoAuthService::Response> NativeSDKCognitoAuthService::StartRefreshAsync(
    CancellationToken cancellationToken) {
    // This copy of the pointer keeps the user alive through the waits below, even if a sign-out
    // clears the current user meanwhile.
    const auto current = CurrentAuthUser();
    if (!current) co_return Response::FromError("No user is signed in.");
    // Noted so that a failure can be undone: Authorized when the timer started the refresh,
    // SigningIn when a restore at start-up did.
    const CognitoState old = _state;
    SetState(CognitoState::Refreshing);
    const std::uint64_t generation = _generation;
    // A refresh does not raise _generation, so the counter cannot tell two refreshes of one
    // session apart. The older one is therefore cancelled explicitly.
    if (_refreshInFlight) _refreshInFlight->Cancel();
    _refreshInFlight = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken});
    // A copy, because EndSession may drop the source while the calls below are still using the
    // token.
    const CancellationToken token = _refreshInFlight->Token();

    std::exception_ptr error;
    try {
        Task<void> refreshing = _api->InitiateRefreshTokenAuthAsync(current->User(), token);
        co_await refreshing;
        // The throw lands in the handler below, and the generation check after it turns it into a
        // cancelled response.
        if (generation != _generation) throw OperationCanceledException();
        Task<void> completing = CompleteSignInAsync(current->Provider(), current->User(), generation, token);
        co_await completing;
        co_return Response::FromSuccess();
    } catch (...) {
        error = std::current_exception();
    }
    // EndSession ran during the wait. The state, the timers and _refreshInFlight may now serve
    // another session, so this leaves before the rollback below.
    if (generation != _generation) co_return Response::FromCancelled();

    bool cancelled = false;
    try {
        // Sorts the stored error into cancelled or failed. Only a failure is logged and may be
        // tried again.
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        cancelled = true;
    } catch (...) {}
    if (!cancelled) {
        Debug::Log(fmt::format("Failed to refresh access token {} CognitoState before refreshing: {}", MessageOf(error),
                               NameOf(old)));
    }
    // Undoes the state only if it is still Refreshing. A restore thus returns to SigningIn, from
    // where AutoLoginInternalAsync can go on to the stored credentials without an event being
    // sent.
    if (_state == CognitoState::Refreshing) {
        if (!cancelled) Debug::LogWarning(fmt::format("Failed to refresh access token \n{}", MessageOf(error)));
        SetState(old);
        // A session that was in use gets another try; a restore does not, as its caller has other
        // means. The expiry timer is not moved by a failure, so the tries stop when Expire cancels
        // the timers.
        if (old == CognitoState::Authorized && !cancelled)
            ScheduleRefresh(Config().Authentication->RefreshAttemptFrequency);
    }
    co_return cancelled ? Response::FromCancelled() : Response::FromException(error);
}

// Cancels the refresh and the timers first, so that no late refresh can bring the session back to
// Authorized after expiry was announced. The current user is not cleared here, which is why
// Expired still counts as signed in.
void NativeSDKCognitoAuthService::Expire() {
    EndSession();
    if (_state != CognitoState::Expired) SetState(CognitoState::Expired);
    BaseAuthenticationService<CognitoAuthUser>::Expire();
}

// The user is cleared and the session ended before the state changes, so a listener to the
// signed-out event no longer finds the old user.
void NativeSDKCognitoAuthService::SignOutInternal() {
    if (const auto user = CurrentAuthUser()) user->User()->SignOut();
    SetCurrentAuthUser(nullptr);
    EndSession();
    SetState(CognitoState::SignedOut);
}

void NativeSDKCognitoAuthService::OnApplicationPaused(const Game::Startup::ApplicationPausedEventArgs& args) {
    // Only the return to the foreground matters; going into the background changes nothing.
    if (args.IsPaused()) return;
    const auto user = CurrentAuthUser();
    if (!user || !user->User()->SessionTokens()) return;
    // The tokens ended while the application was away. New refresh and expiry timers would be
    // pointless, so expiry is requested at once.
    if (!user->User()->IsSessionValid(Now())) {
        ScheduleExpiration(0);
        return;
    }
    // Delays worked out before the pause may no longer fit. They are computed again from the
    // current time and replace the old ones.
    ScheduleTokenHandlers(*user->User()->SessionTokens());
}

// ---- Automatic sign-in -------------------------------------------------------------------

// The remembered session first, then the stored (or, on a server, the command line's)
// credentials. Whatever does not end signed in ends SignedOut.
Task<NativeSDKCognitoAuthService::Response> NativeSDKCognitoAuthService::AutoLoginInternalAsync(
    CancellationToken cancellationToken) {
    BeginSignIn();
    Task<Response> restoring = AutoLoginWithSessionTokensAsync(cancellationToken);
    Response restored = co_await restoring;
    if (restored.Success()) co_return restored;
    // A cancelled restore does not go on to the password: whoever stopped it would otherwise be
    // signed in after all. It is also the answer when the session was ended during the refresh.
    if (restored.Cancelled() || cancellationToken.IsCancellationRequested()) {
        if (_state == CognitoState::SigningIn) SetState(CognitoState::SignedOut);
        co_return Response::FromCancelled();
    }
    // A failed refresh has already put this state back, and then the repeat is silent.
    SetState(CognitoState::SigningIn);
    Task<Response> signingIn = AutoLoginWithEmailPasswordAsync(cancellationToken);
    Response signedIn = co_await signingIn;
    // Needed for missing credentials, where the password step returns without touching the state.
    // A password sign-in that ran and failed has already left SigningIn itself.
    if (!signedIn.Success() && _state == CognitoState::SigningIn) SetState(CognitoState::SignedOut);
    co_return signedIn;
}

Task<NativeSDKCognitoAuthService::Response> NativeSDKCognitoAuthService::AutoLoginWithSessionTokensAsync(
    CancellationToken cancellationToken) {
    std::optional<FederatedSessionTokens> tokens;
    try {
        // If reading throws, tokens stays empty and the restore ends as if nothing had been saved,
        // so the stored credentials still get their turn.
        tokens = AuthStore().SessionTokens();
    } catch (const std::exception& error) {
        // The store's message names what is wrong, never a token.
        Debug::LogError(fmt::format("The remembered session cannot be read: {}", error.what()));
    }
    if (!tokens) {
        const std::string& text = _texts->NoSavedSessionTokensErrorMsg.GetValue();
        Debug::Log(text);
        co_return Response::FromError(text);
    }
    const std::optional<std::string> email = AuthStore().Email();
    // Required for federated sessions too, although CreateUser does not use the e-mail for them.
    if (IsBlank(email)) {
        const std::string& text = _texts->NoSavedEmailErrorMsg.GetValue();
        Debug::Log(text);
        co_return Response::FromError(text);
    }
    const FederatedProvider provider = tokens->Provider;
    auto user = CreateUser(provider, email);
    user->SetSessionTokens(*tokens);
    // The number set by BeginSignIn in AutoLoginInternalAsync, which has to run before this
    // method.
    const std::uint64_t generation = _generation;
    // Tokens that are still good are not refreshed first. Reading the user's details in
    // CompleteSignInAsync shows whether the pool still accepts them.
    if (user->IsSessionValid(Now())) {
        std::exception_ptr error;
        try {
            Task<void> completing = CompleteSignInAsync(provider, user, generation, cancellationToken);
            co_await completing;
            co_return Response::FromSuccess();
        } catch (const OperationCanceledException&) {
            co_return Response::FromCancelled();
        } catch (...) {
            error = std::current_exception();
        }
        const std::string line = fmt::format("Cognito sign in async from session tokens failed {}", MessageOf(error));
        // Decides the log level only. Either way the failure is returned, and the stored
        // credentials are tried next.
        if (IsRefusedByThePool(error)) {
            Debug::LogWarning(line);
        } else {
            Debug::LogError(line);
        }
        co_return Response::FromException(error);
    }

    // StartRefreshAsync works on the current user, so the remembered one is put in place before
    // the pool has confirmed it. Its attributes stay empty until CompleteSignInAsync replaces it.
    SetCurrentAuthUser(std::make_shared<CognitoAuthUser>(provider, user, CognitoAuthUser::Attributes{}));
    Task<Response> refreshing = StartRefreshAsync(cancellationToken);
    Response refreshed = co_await refreshing;
    // Takes the unconfirmed user away again. With a different generation the current user is no
    // longer this method's to clear.
    if (!refreshed.Success() && generation == _generation) SetCurrentAuthUser(nullptr);
    co_return refreshed;
}

Task<NativeSDKCognitoAuthService::Response> NativeSDKCognitoAuthService::AutoLoginWithEmailPasswordAsync(
    CancellationToken cancellationToken) {
    std::optional<std::string> email;
    std::optional<std::string> password;
    // A server build takes its account from ServerCredentials, other builds take the one saved in
    // the store.
    const bool server = Base::Utils::RuntimeBuildUtils::IsServerBuild();
    if (server) {
        email = ServerCredentials::UserName();
        password = ServerCredentials::Password();
    } else {
        email = AuthStore().Email();
        password = AuthStore().Password();
    }
    // One missing half is enough to stop: no request is sent, and the caller sets the state.
    if (IsBlank(email) || IsBlank(password)) {
        Debug::Log("No saved credentials found");
        co_return Response::FromError("No saved credentials found");
    }
    // The e-mail is personal data: the line says what happens, not whose.
    Debug::Log("start login with email");
    // This begins a sign-in of its own and so raises the generation once more. An error of the
    // password step is thrown through here, not returned.
    Task<Response> signingIn = LoginWithEmailPasswordInternalAsync(*email, *password, cancellationToken);
    Response result = co_await signingIn;
    // The server's next start restores this session (it is the same account) instead of
    // sending the password again; the password itself is never kept.
    if (server && result.Success()) AuthStore().SetEmail(email);
    co_return result;
}

// ---- Passwords and the user's details ----------------------------------------------------

Task<NativeSDKCognitoAuthService::Response> NativeSDKCognitoAuthService::UpdatePasswordAsync(
    std::string newPassword, CancellationToken cancellationToken) {
    if (!IsAuthorized()) co_return Response::FromError("No user is signed in.");
    const auto current = CurrentAuthUser();
    if (!current) co_return Response::FromError("No user is signed in.");
    if (current->Provider() != FederatedProvider::None) {
        co_return Response::FromError("Cannot change password for federated sign in.");
    }
    std::optional<std::string> email;
    current->TryGetUserEmail(email);
    // The stored password is sent as the old one below, so it has to belong to the user who is
    // signed in. The e-mails must match exactly: one missing on one side only, or a difference in
    // letter case, is a mismatch.
    if (!AuthStore().IsValid() || email != AuthStore().Email()) {
        co_return Response::FromError("Saved credentials do not match the current user.");
    }
    std::exception_ptr error;
    try {
        // The new password is passed without a move because it is still needed for the store after
        // the pool has accepted it.
        Task<void> changing = _api->ChangePasswordAsync(current->User(), AuthStore().Password().value_or(""),
                                                        newPassword, cancellationToken);
        co_await changing;
    } catch (const OperationCanceledException&) {
        co_return Response::FromCancelled();
    } catch (...) {
        error = std::current_exception();
    }
    if (error) co_return Response::FromException(error);
    // Stored only after the pool has taken the change. Stored earlier, a refused change would
    // leave a password the pool does not know, and the next automatic sign-in would fail.
    AuthStore().SetPassword(std::move(newPassword));
    co_return Response::FromSuccess();
}

// Needs nobody to be signed in: a temporary user built from the e-mail is enough, and the state,
// the generation and the store stay untouched.
Task<NativeSDKCognitoAuthService::Response> NativeSDKCognitoAuthService::RequestResetPasswordAsync(
    std::string email, CancellationToken cancellationToken) {
    std::exception_ptr error;
    try {
        Task<void> requesting =
            _api->ForgotPasswordAsync(CreateUser(FederatedProvider::None, std::move(email)), cancellationToken);
        co_await requesting;
        co_return Response::FromSuccess();
    } catch (const OperationCanceledException&) {
        co_return Response::FromCancelled();
    } catch (...) {
        error = std::current_exception();
    }
    co_return Response::FromException(error);
}

// Reads the attributes anew and wraps the same CognitoUser in a new CognitoAuthUser, so tokens and
// timers carry on. Unlike the password methods, it reports failure by throwing.
Task<void> NativeSDKCognitoAuthService::RefreshUserAsync(CancellationToken cancellationToken) {
    const auto current = CurrentAuthUser();
    if (!current) throw std::logic_error("No user is signed in.");
    const std::uint64_t generation = _generation;
    Task<GetUserResponse> reading = _api->GetUserAsync(current->User(), cancellationToken);
    const GetUserResponse details = co_await reading;
    // Without this check, an answer that arrives after a sign-out would put the old user back.
    if (generation != _generation) throw OperationCanceledException();
    std::optional<CognitoAuthUser::Attributes> attributes;
    if (details.UserAttributes) attributes = ToAttributes(*details.UserAttributes);
    SetCurrentAuthUser(std::make_shared<CognitoAuthUser>(current->Provider(), current->User(), std::move(attributes)));
}

// ---- Federated sign-in -------------------------------------------------------------------

namespace {

const char* ProviderName(FederatedProvider provider) {
    switch (provider) {
        case FederatedProvider::Apple:
            return "Apple";
        case FederatedProvider::Google:
            return "Google";
        case FederatedProvider::None:
            return "None";
    }
    return "Unknown";
}

double RealtimeNow() {
    const Platform::Async::PlayerLoop* loop = Platform::Async::PlayerLoop::Current();
    // Without a player loop the reading stays at 0, so a deadline made from it with a positive
    // time limit is never reached.
    return loop ? loop->Clock().RealtimeSinceStartup() : 0;
}

}  // namespace

// Inputs: the provider, the caller's token. State: the pending request, decided by the
// deep-link handler, by the time limit (FederatedSignInTimeout, real time) or by the
// token. Output: (true, none) only when signed in; every other end is (false, text) or
// (false, none), and a late link back decides nothing.
Task<FederatedSignInResult> NativeSDKCognitoAuthService::FederatedSignInAsync(FederatedProvider provider,
                                                                              CancellationToken cancellationToken) {
    // The unique_ptr lives as long as the coroutine, so it is released on each way out, including
    // an exception.
    const std::unique_ptr<RunningSignIn> running = TryStartSignIn(SignInKind::Federated);
    if (!running) {
        Debug::LogWarning(fmt::format("Federated sign in refused: {}", SignInBusyMessage));
        co_return FederatedSignInResult{false, std::string(SignInBusyMessage)};
    }
    const FederatedProviderConfig& config = GetProviderConfig(provider);
    const AuthenticationConfig& authentication = *Config().Authentication;
    auto pending = std::make_shared<FederatedAuthorizationRequestItem>();
    pending->Request = _federated->CreateAuthorizationRequest(authentication.AuthUrl, provider, config);
    // Completes an earlier request with no result, so anything still waiting on it stops instead
    // of running to its time limit.
    if (_pendingFederated) _pendingFederated->Complete(std::nullopt);
    // Set before the page is opened, so that a quick link back finds its request.
    _pendingFederated = pending;

    if (!_urlService) {
        Debug::LogError("Federated sign in failed: nothing can open the sign-in page");
        co_return FederatedSignInResult{false, "The sign-in page cannot be opened."};
    }
    // The address carries the request's state: the line names the provider only.
    Debug::Log(fmt::format("Federated sign in: opening the sign-in page of {}", ProviderName(provider)));
    if (!_urlService->OpenAuthView(pending->Request.Url)) {
        // Marks the request as decided, so that HandleDeepLinkAsync ignores a link that turns up
        // later. The cancelled and timed-out ends below do the same.
        pending->Complete(std::nullopt);
        Debug::LogError("Federated sign in failed: the sign-in page could not be opened");
        co_return FederatedSignInResult{false, "The sign-in page cannot be opened."};
    }

    // Started at 40 with a limit of 300, the wait ends at 340 on the same clock.
    const double deadline = RealtimeNow() + authentication.FederatedSignInTimeout;
    // Checked in the Update phase of the player loop. Capturing pending by value keeps the request
    // alive even when _pendingFederated is replaced.
    const auto decided = [pending, deadline] { return pending->IsCompleted() || RealtimeNow() >= deadline; };
    bool cancelled = false;
    try {
        auto waiting =
            Platform::Async::WaitUntil(decided, Platform::Async::PlayerLoopTiming::Update, cancellationToken);
        co_await waiting;
    } catch (const OperationCanceledException&) {
        cancelled = true;
    }
    if (cancelled) {
        pending->Complete(std::nullopt);
        Debug::Log("Federated sign in cancelled");
        co_return FederatedSignInResult{false, std::nullopt};
    }
    // Asks for the answer, not for the time: a link that arrives just as the limit is reached
    // still counts.
    if (!pending->IsCompleted()) {
        pending->Complete(std::nullopt);
        const std::string text = "The sign-in page did not answer in time.";
        Debug::Log(fmt::format("Federated sign in failed: {}", text));
        co_return FederatedSignInResult{false, text};
    }

    const std::optional<FederatedAuthorizationResult>& result = pending->Result();
    // The state sent with the request has to come back unchanged; otherwise the answer belongs to
    // another request. This is tested before the error text is read, so a foreign answer cannot
    // put its text before the player. An empty result, from a wrong link or a replaced request,
    // ends here too.
    if (!result || result->State != pending->Request.State) {
        Debug::Log("Federated sign in failed: Invalid state received");
        co_return FederatedSignInResult{false, std::nullopt};
    }
    if (!result->IsSuccess()) {
        // Prefers the description, then the bare error, then empty text.
        const std::string text = result->ErrorDescription ? *result->ErrorDescription : result->Error.value_or("");
        Debug::Log(fmt::format("Federated sign in failed: {}", text));
        co_return FederatedSignInResult{false, text};
    }
    // An answer without an error can still lack the code, and then there is nothing to exchange
    // for tokens.
    if (IsBlank(result->Code)) {
        Debug::Log("Federated sign in failed: No code received");
        co_return FederatedSignInResult{false, std::nullopt};
    }

    Task<Response> handling = HandleFederatedSignInAsync(pending->Request, *result->Code, cancellationToken);
    const Response response = co_await handling;
    if (response.Success()) co_return FederatedSignInResult{true, std::nullopt};
    // A cancelled sign-in returns no text, so the caller can tell it from a failure that has
    // something to show.
    if (response.Cancelled()) co_return FederatedSignInResult{false, std::nullopt};
    const std::string text = response.Error().value_or("");
    Debug::Log(fmt::format("Federated sign in failed: {}", text));
    co_return FederatedSignInResult{false, text};
}

// Decides the pending request from a link of host "auth": its "/signin/" path brings the
// result, another path of that host is none of its business (the sign-in keeps waiting),
// any other link is no link back and fails it. The link itself is never logged. Kept out
// of the coroutine: g++ 12 at -O2 takes the optionals built in a coroutine frame as maybe
// uninitialised.
void NativeSDKCognitoAuthService::DecideFederatedLink(FederatedAuthorizationRequestItem& pending,
                                                      const std::string& linkText) {
    const auto link = FederatedRedirectLink::Parse(linkText);
    if (!link || link->Host != RedirectHost) {
        pending.Complete(std::nullopt);
        return;
    }
    // Returns without completing the request, which therefore stays open for the right link or the
    // time limit.
    if (link->Path != SignInPath) return;
    const std::optional<std::string> state = link->Value(UriStateQueryKey);
    if (IsBlank(state)) {
        pending.Complete(std::nullopt);
        return;
    }
    // Errors are passed on here, not judged. A link with state "xyz" and code "abc" completes the
    // request with both, and FederatedSignInAsync then compares "xyz" with the state it sent.
    pending.Complete(FederatedAuthorizationResult{link->Value(UriCodeQueryKey), state, link->Value(UriErrorQueryKey),
                                                  link->Value(UriErrorDescriptionQueryKey)});
}

Task<void> NativeSDKCognitoAuthService::HandleDeepLinkAsync(
    std::shared_ptr<const Game::Startup::DeepLinkEventArgs> args, CancellationToken) {
    // A copy of the pointer, so that the request outlives a replacement of _pendingFederated.
    const std::shared_ptr<FederatedAuthorizationRequestItem> pending = _pendingFederated;
    if (!pending || pending->IsCompleted() || !args) co_return;
    try {
        DecideFederatedLink(*pending, args->Link());
    } catch (...) {
        // Keeps a bad link from throwing into the bus. A request that was not completed before the
        // error goes on waiting.
        Debug::LogException(std::current_exception());
    }
}

// Inputs: the request and its code. Output: the dependants' result once the session is
// complete (history LoggedIn, the e-mail attribute, no password); a failed or cancelled
// exchange is announced as a failed sign-in, so the overall state leaves SigningIn; a
// cancellation after the session was completed signs it out again: the caller was told
// it is not signed in.
Task<NativeSDKCognitoAuthService::Response> NativeSDKCognitoAuthService::HandleFederatedSignInAsync(
    FederatedAuthorizationRequest request, std::string code, CancellationToken cancellationToken) {
    // Written before the exchange and raised to LoggedIn only near the end, so a sign-in that
    // breaks off in between is remembered as an attempt.
    AuthStore().SetSignInHistory(SignInHistoryMode::AttemptedToLogin);
    NotifyServiceAuthEvent(AuthServiceSigningInEventArgs(this, false));
    std::exception_ptr error;
    try {
        Task<ProviderResponse> internal =
            HandleFederatedSignInInternalAsync(request, std::move(code), cancellationToken);
        const ProviderResponse signedIn = co_await internal;
        // The state has already been put right by the inner method, so only the failure is left to
        // announce.
        if (!signedIn.Success()) {
            const Response failed =
                signedIn.Cancelled() ? Response::FromCancelled() : Response::FromException(signedIn.Exception());
            ReportFailedSignIn(failed);
            co_return failed;
        }
        // The session is complete by now. A cancellation noticed here, or while the dependants
        // sign in, goes to the handler below and ends in SignOut.
        cancellationToken.ThrowIfCancellationRequested();
        Task<Response> dependencies = LoginDependenciesAsync(request.Provider, cancellationToken);
        Response result = co_await dependencies;
        std::optional<std::string> email;
        if (const auto user = CurrentAuthUser()) user->TryGetUserEmail(email);
        AuthStore().SetSignInHistory(SignInHistoryMode::LoggedIn);
        AuthStore().SetEmail(std::move(email));
        // Clears a password left from an earlier account, so that an automatic sign-in cannot pair
        // it with this e-mail.
        AuthStore().SetPassword(std::nullopt);
        co_return result;
    } catch (const OperationCanceledException&) {
        // A null error stands for "cancelled" in the code after the handlers.
        error = nullptr;
    } catch (...) {
        error = std::current_exception();
    }
    if (!error) {
        const Response cancelled = Response::FromCancelled();
        ReportFailedSignIn(cancelled);
        SignOut(true);
        co_return cancelled;
    }
    OnSignInFailed(error, true);
    co_return Response::FromException(error);
}

Task<NativeSDKCognitoAuthService::ProviderResponse> NativeSDKCognitoAuthService::HandleFederatedSignInInternalAsync(
    FederatedAuthorizationRequest request, std::string code, CancellationToken cancellationToken) {
    // A copy of its own, so that the exchange does not depend on the configuration object across
    // the wait.
    const FederatedProviderConfig config = GetProviderConfig(request.Provider);
    BeginSignIn();
    const std::uint64_t generation = _generation;
    Task<Base::Results::APIResponse<SessionTokens>> exchanging = _federated->GetSessionTokensAsync(
        Config().Authentication->AuthUrl, std::move(code), config, request, cancellationToken);
    const auto tokens = co_await exchanging;
    if (generation != _generation) co_return ProviderResponse::FromCancelled();
    // Tokens that did arrive are thrown away if the caller cancelled meanwhile. SigningIn to
    // SignedOut is silent; the caller announces the failure.
    if (tokens.Cancelled() || cancellationToken.IsCancellationRequested()) {
        SetState(CognitoState::SignedOut);
        co_return ProviderResponse::FromCancelled();
    }
    if (!tokens.Success()) {
        SetState(CognitoState::SignedOut);
        co_return ProviderResponse::FromError(tokens.Error().value_or(""));
    }

    // No user name is known at this point: the account is identified by the tokens set below,
    // which must be there before CompleteSignInAsync reads the details.
    auto user = CreateUser(request.Provider, std::nullopt);
    std::exception_ptr error;
    try {
        // Refuses tokens of the wrong kind and a session with no end, as a failed sign-in.
        user->SetSessionTokens(tokens.Data().ToCognitoUserSession());
        Task<void> completing = CompleteSignInAsync(request.Provider, user, generation, cancellationToken);
        co_await completing;
        co_return ProviderResponse::FromResult(request.Provider);
    } catch (const OperationCanceledException&) {
        // The generation test matters because CompleteSignInAsync throws the same exception when
        // another session has taken over, and that session's state must stay as it is.
        if (generation == _generation) SetState(CognitoState::SignedOut);
        co_return ProviderResponse::FromCancelled();
    } catch (...) {
        error = std::current_exception();
    }
    Debug::Log(fmt::format("Cognito federated sign in async failed {}", MessageOf(error)));
    if (generation == _generation) SetState(CognitoState::SignedOut);
    co_return ProviderResponse::FromException(error);
}

}  // namespace Game::Auth
