/*
 * Drives the game from service start-up to the ready state. The start sequence initializes
 * services, checks for an update and starts the sign-in; the signed-in event then launches the
 * load, which prepares, downloads the student data and joins the world side by side, and announces
 * GameReady. A new load cancels the previous one through _loadGameCts, so at most one is meant to
 * finish. Failed steps report through ErrorAsync, which shows an error or the sign-in state to a
 * player, but on a server feeds a retry loop with growing delays. That loop learns how each reload
 * ended through _serverLoadOutcome.
 */
#include "game/startup/api/GameLoad/GameManager.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Log/Debug.h"
#include "Platform/Log/ExceptionInfo.h"
#include "base/retry/RetryLoop.h"
#include "base/utils/CodedException.h"
#include "base/utils/CompositeFormat.h"
#include "base/utils/RuntimeBuildUtils.h"
#include "base/utils/StringUtils.h"
#include "game/startup/api/GameLoad/GameLoadErrorCodes.h"
#include "game/startup/api/Settings/GameSetting.h"

namespace Game::Startup {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Log::Debug;

namespace {

// Accepts a null exception, which a failed answer may carry, and gives an empty message for it.
std::string MessageOf(const std::exception_ptr& exception) {
    return exception ? Platform::Log::ExceptionInfo::From(exception).Message : std::string();
}

const char* ToString(Game::Auth::GameAuthState state) {
    switch (state) {
        case Game::Auth::GameAuthState::None:
            return "None";
        case Game::Auth::GameAuthState::LoadingSession:
            return "LoadingSession";
        case Game::Auth::GameAuthState::SigningIn:
            return "SigningIn";
        case Game::Auth::GameAuthState::SignedOut:
            return "SignedOut";
        case Game::Auth::GameAuthState::SignedIn:
            return "SignedIn";
    }
    // The switch has no default label, so a state added without a case ends up here.
    return "Unknown";
}

// The code a failure carries, or the failing step's own code when it carries none.
int CodeOr(const std::exception_ptr& exception, int stepCode) {
    // Rethrowing is how the stored exception's type is recovered. The pointer must not be null;
    // DownloadStudentDataAsync calls this only after checking that it holds a failure.
    try {
        std::rethrow_exception(exception);
    } catch (const Base::Utils::CodedException& coded) {
        return coded.Code();
    } catch (...) {
        return stepCode;
    }
}

// Cancels but leaves the source in place, so the optional still holds a cancelled source until the
// caller replaces or resets it.
void CancelIfAny(std::optional<CancellationTokenSource>& source) {
    if (source) source->Cancel();
}

template <typename T>
bool IsRegistered(const Platform::Di::ContainerBuilder& builder) {
    // Compares the types a registration is exposed as, not the class that implements them, because
    // those are what the constructor asks the resolver for.
    for (const auto& registration : builder.Registrations()) {
        for (const auto& [type, cast] : registration.As) {
            if (type == typeid(T)) return true;
        }
    }
    return false;
}

}  // namespace

// _mainAuthService is read from _authServices, and members are initialized in the order the class
// declares them, so _authServices has to stay declared first.
GameManager::GameManager(Platform::Di::IObjectResolver& resolver)
    : _studentDataLoader(resolver.Resolve<Game::Startup::IStudentDataLoader>()),
      _studentsConfig(resolver.Resolve<StudentsConfig>()),
      _authServices(resolver.Resolve<Game::Auth::IAuthenticationServiceCollection>()),
      _mainAuthService(_authServices->GetMainAuthService()),
      _stateContainer(resolver.Resolve<IStateContainer>()),
      _localization(resolver.Resolve<Game::UI::LocalizationDatabase>()),
      _authState(resolver.Resolve<Game::Auth::IGameAuthStateContainer>()),
      _joinGameWorldHandler(resolver.Resolve<JoinHandler>()),
      _gameLoadPrepareHandler(resolver.Resolve<PrepareHandler>()),
      _gameServices(resolver.Resolve<Game::Startup::IGameServices>()),
      _appUpdateService(resolver.Resolve<Game::Startup::IAppUpdateService>()),
      _loadingContextService(resolver.Resolve<Game::Startup::IGameLoadingContextService>()),
      _config(resolver.TryResolve<GameLoadConfig>()),
      _isServer(Base::Utils::RuntimeBuildUtils::IsServerBuild()) {
    // The config is optional; a default one stands in, so later code can use _config without a
    // null check. The first retry delay is read from it and therefore has to come after.
    if (!_config) _config = std::make_shared<GameLoadConfig>();
    _serverRetryDelay = _config->InitialRetryDelaySeconds;

    // Subscribed at creation, so they are active before the start sequence runs.
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>>()->Subscribe(
            [this](const Game::Auth::GameAuthStateChangeEventArgs& args) { OnAuthStateChanged(args); }));
    // The lambdas capture this, so the subscriptions must end before the manager is destroyed;
    // Dispose, which the destructor calls, sees to that.
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameSettingChangedEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args, CancellationToken token) {
                return OnGameSettingChanged(std::move(args), std::move(token));
            }));
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<RestartGameWithStudentRequestEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const RestartGameWithStudentRequestEventArgs> args, CancellationToken token) {
                return OnRestartRequested(std::move(args), std::move(token));
            }));
}

GameManager::~GameManager() { Dispose(); }

void GameManager::RegisterWhenComplete(Platform::Di::ContainerBuilder& builder) {
    // Decided once the whole root table is known: the load-step services register in
    // groups after this one, and the game manager keeps its place among the entry points.
    builder.RegisterEntryPoint<GameManager>().As<IGameManager>().When([](const Platform::Di::ContainerBuilder& all) {
        // The constructor resolves each of the five types checked here. Collecting the names first
        // lets one warning list all the gaps instead of only the first.
        std::vector<const char*> missing;
        if (!IsRegistered<Game::Startup::IGameServices>(all)) missing.push_back("IGameServices");
        if (!IsRegistered<Game::Startup::IAppUpdateService>(all)) missing.push_back("IAppUpdateService");
        if (!IsRegistered<Game::Startup::IStudentDataLoader>(all)) missing.push_back("IStudentDataLoader");
        if (!IsRegistered<Game::Auth::IAuthenticationServiceCollection>(all))
            missing.push_back("IAuthenticationServiceCollection");
        // The scene set's module answers the join; a mode whose module is not built leaves
        // none, and the load would stop at its last step.
        if (!IsRegistered<JoinHandler>(all)) missing.push_back("JoinGameWorldRequestInput handler");
        if (missing.empty()) return true;
        std::string names;
        // The separator is added before every name but the first: with two gaps the text reads "no
        // IGameServices, IAppUpdateService is registered".
        for (const char* name : missing) names += std::string(names.empty() ? "" : ", ") + name;
        Debug::LogWarning(fmt::format("The game load is not started: no {} is registered", names));
        return false;
    });
}

Task<void> GameManager::StartAsync(CancellationToken cancellation) {
    Task<void> sequence = StartSequenceAsync(std::move(cancellation));
    co_await sequence;
}

// Runs the steps before the load, in a fixed order: services, update check, sign-in.
// TotalRestartAsync runs the same sequence again with its own token, so it must stay repeatable
// from the top.
Task<void> GameManager::StartSequenceAsync(CancellationToken cancellation) {
    Task<Game::Startup::GameInitializationResult> initialize = _gameServices->InitializeAsync();
    Game::Startup::GameInitializationResult result = co_await initialize;
    if (!result.Success()) {
        Debug::LogError("Failed to initialize game services");
        Debug::LogException(result.Exception());
        // Nothing would ever leave UpdateCheck otherwise: the player sees the error with a
        // reload (a total restart), the server tries again after a growing delay.
        if (_isServer) {
            // The retry has to be a total restart, since a plain student reload would skip the
            // service initialization that just failed. The error is not marked permanent, so the
            // delay starts small and grows.
            ScheduleServerRetry(true, false);
        } else {
            Task<void> error = SetStateAsync(std::make_shared<GameLoadErrorEventArgs>(
                                                 MessageOf(result.Exception()), GameLoadErrorCodes::GameServicesFailed),
                                             cancellation);
            co_await error;
        }
        co_return;
    }

    Task<void> updateCheckState = SetStateAsync(std::make_shared<UpdateCheckGameStateEventArgs>(), cancellation);
    co_await updateCheckState;

    Task<Base::Results::APIResponse<Game::Startup::UpdateCheckResult>> check =
        _appUpdateService->CheckIfUpdateRequiredAsync(cancellation);
    Base::Results::APIResponse<Game::Startup::UpdateCheckResult> update = co_await check;
    // A sequence cancelled during the check, for example by a newer total restart, must not
    // announce an error or the authentication state over its successor.
    if (cancellation.IsCancellationRequested()) co_return;
    if (!update.Success()) {
        Task<void> error = ErrorAsync(update.Error().value_or(""), GameLoadErrorCodes::UpdateCheckFailed, cancellation);
        co_await error;
        co_return;
    }
    // The update service announces a newer version itself; the game stays in UpdateCheck.
    if (update.Data() == Game::Startup::UpdateCheckResult::NewerVersionAvailable) co_return;

    // Announced before the sign-in starts, so that state changes caused by signing in come after
    // it.
    Task<void> authenticationState = SetStateAsync(std::make_shared<GameAuthStateEventArgs>(), cancellation);
    co_await authenticationState;
    if (cancellation.IsCancellationRequested()) co_return;

    // The load goes on in the sign-in handler.
    Task<void> signIn = _authServices->StartAsync(cancellation);
    co_await signIn;
}

// Cancels an earlier total restart that is still running, so that two start sequences do not
// announce states in turn.
Task<void> GameManager::TotalRestartAsync() {
    CancelIfAny(_restartCts);
    _restartCts.emplace();
    Task<void> sequence = StartSequenceAsync(_restartCts->Token());
    co_await sequence;
}

Task<void> GameManager::ReloadGameForStudentAsync(Game::Startup::GameLoadingContext context) {
    Debug::Log(fmt::format("Reloading game for student {}", context.StudentId()));
    // The old source is cancelled before emplace destroys it; otherwise the earlier load would run
    // on with nothing left that could cancel it.
    CancelIfAny(_loadGameCts);
    _loadGameCts.emplace();
    return LoadGameForStudentAsync(std::move(context), _loadGameCts->Token());
}

// Counts retries since the last GameReady. With a threshold of 3 the warning first appears on the
// fifth retry, as 5 > 3 + 1; it is only logged and the retry still goes ahead.
Task<void> GameManager::RetryFailedGameLoadAsync(bool totalRestart) {
    ++_startAttemptCount;
    const int threshold = _config->RetryWarningThreshold;
    if (_startAttemptCount > threshold + 1) {
        Debug::LogWarning(Base::Utils::CompositeFormat::Format(_localization->RetryWarning.GetValue(), threshold));
    }
    if (totalRestart) return TotalRestartAsync();
    // Uses the context recorded by the last load attempt, so a retry returns to the same student
    // and match even though that load failed.
    if (_lastGameLoadingContext &&
        !Base::Utils::StringUtils::IsNullOrWhiteSpace(_lastGameLoadingContext->StudentId())) {
        return ReloadGameForStudentAsync(*_lastGameLoadingContext);
    }
    return Platform::Async::CompletedTask();
}

void GameManager::OnAuthStateChanged(const Game::Auth::GameAuthStateChangeEventArgs& args) {
    Debug::Log(fmt::format("OnAuthStateChanged to {} , cancelling the existing loadGameCts:{}", ToString(args.State),
                           _loadGameCts ? "CancellationTokenSource" : ""));
    // Every change of the sign-in state ends the running load, whatever the new state is, because
    // that load belongs to the previous session.
    CancelIfAny(_loadGameCts);
    if (args.State == Game::Auth::GameAuthState::SignedIn) {
        _loadGameCts.emplace();
        std::optional<std::string> studentId;
        if (auto user = _mainAuthService->CurrentUser()) user->TryGetStudentId(studentId);
        // For an unchanged student this keeps the stored context, so a match chosen earlier
        // survives a renewed sign-in and is passed to the load.
        _loadingContextService->InitializeContext(studentId.value_or(""));
        auto context = _loadingContextService->GameLoadingContext().value_or(Game::Startup::GameLoadingContext());
        // The bus handler is synchronous, so the load runs detached; LoadGameForStudentAsync
        // catches its own exceptions and logs them.
        LoadGameForStudentAsync(std::move(context), _loadGameCts->Token()).Forget();
        return;
    }
    // Sent with a default token, since the load's token has just been cancelled and would mark
    // this announcement as cancelled too.
    SetStateAsync(std::make_shared<GameAuthStateEventArgs>(), {}).Forget();
}

// The context and token are taken by value because the coroutine can outlive the caller that
// started it with Forget.
Task<void> GameManager::LoadGameForStudentAsync(Game::Startup::GameLoadingContext context,
                                                CancellationToken cancellation) {
    const std::string studentId = context.StudentId();
    // Recorded before any check can fail, since RetryFailedGameLoadAsync reads it to know what to
    // reload.
    _lastGameLoadingContext = context;
    if (Base::Utils::StringUtils::IsNullOrWhiteSpace(studentId)) {
        Debug::Log("Attempting to load missing student id.");
        Task<void> error = ErrorAsync(_localization->StudentIdNotFoundErrorMessage.GetValue(),
                                      GameLoadErrorCodes::MissingStudentId, cancellation);
        co_await error;
        co_return;
    }

    try {
        Debug::Log(fmt::format("Checking if student is blocked. {}", studentId));
        if (_studentsConfig->IsStudentBlocked(studentId)) {
            Task<void> error = ErrorAsync(_localization->AppUserBlockedPopupContent.GetValue(),
                                          GameLoadErrorCodes::BlockedStudent, cancellation);
            co_await error;
            co_return;
        }
        // Throws into the catch below, so a load replaced by a newer one stops here without
        // touching the game state.
        cancellation.ThrowIfCancellationRequested();

        Task<bool> prepare = PrepareGameLoadAsync(studentId, cancellation);
        const bool prepared = co_await prepare;
        // False means the step has already reported its error, so reporting again here would
        // announce it twice.
        if (!prepared) co_return;

        Task<void> loadingState =
            SetStateAsync(std::make_shared<GameLoadingPlatformDataEventArgs>(studentId), cancellation);
        co_await loadingState;

        // Both steps run at once; each may take the error path by itself.
        std::vector<Task<bool>> steps;
        // The order of the two pushes fixes the result indexes: 0 is the download, 1 is the join.
        steps.push_back(DownloadStudentDataAsync(studentId, cancellation));
        steps.push_back(JoinGameWorldAsync(context, cancellation));
        Task<std::vector<bool>> both = Platform::Async::WhenAll(std::move(steps));
        const std::vector<bool> succeeded = co_await both;
        // Both steps must succeed. If the download gives true and the join false, the join has
        // already taken the error path and GameReady is not announced.
        if (!succeeded[0] || !succeeded[1]) co_return;

        Debug::Log(fmt::format("Settings game state to ready. {}", studentId));
        // A ready game clears the history of failures, so a later problem starts again with the
        // full number of automatic restarts and the shortest server delay.
        _startAttemptCount = 0;
        _autoRestartAttemptCount = 0;
        _serverRetryDelay = _config->InitialRetryDelaySeconds;
        // A retry still waiting for an earlier failure would reload a game that is ready now.
        CancelIfAny(_serverRetryCts);
        _serverRetryCts.reset();
        // Tells a waiting retry loop that its reload worked. Ready is not a retryable outcome, so
        // the loop ends; with no loop waiting this does nothing.
        EndServerLoad({ServerLoadOutcome::Kind::Ready});
        Task<void> ready = SetStateAsync(std::make_shared<GameReadyEventArgs>(studentId), cancellation);
        co_await ready;
    } catch (...) {
        // A cancelled load ends here too, silently as far as the game state goes.
        Debug::LogException(std::current_exception());
    }
}

// Asks the prepare handlers and returns true when the load may go on. Only a failed answer that
// also sets the abort flag stops it: given a success, a failure without the flag and a failure
// with it, the third decides.
Task<bool> GameManager::PrepareGameLoadAsync(std::string studentId, CancellationToken cancellation) {
    Debug::Log(fmt::format("Preparing for game load for student {}", studentId));
    Task<void> preparingState = SetStateAsync(std::make_shared<PreparingGameLoadEventArgs>(studentId), cancellation);
    co_await preparingState;

    // The failure is stored and reported after the try block because co_await is not allowed
    // inside a catch handler. The download and join steps follow the same pattern.
    std::exception_ptr failure;
    try {
        Task<std::vector<Game::Startup::GameLoadPrepareRequestOutput>> ask =
            _gameLoadPrepareHandler->InvokeAllAsync(Game::Startup::GameLoadPrepareRequestInput(), cancellation);
        const auto answers = co_await ask;
        for (const auto& answer : answers) {
            if (!answer.Success() && answer.AbortLoadIfFailed()) {
                failure = answer.Exception();
                // A null failure means success further down, so an aborting answer without an
                // exception needs one made for it or the load would continue.
                if (!failure) failure = std::make_exception_ptr(std::runtime_error("The game load preparation failed"));
                break;
            }
        }
    } catch (...) {
        // A handler's cancellation of its own is a failure like any other.
        failure = std::current_exception();
    }
    // Only the load's own cancellation ends it quietly, whatever the handlers said.
    cancellation.ThrowIfCancellationRequested();
    if (!failure) co_return true;

    Task<void> error = ErrorAsync(MessageOf(failure), Base::Utils::ExceptionCode(failure), cancellation);
    co_await error;
    co_return false;
}

// Returns true once the data is loaded. A false result means that the error path has already run;
// cancellation of the load leaves as an exception instead.
Task<bool> GameManager::DownloadStudentDataAsync(std::string studentId, CancellationToken cancellation) {
    Debug::Log(fmt::format("Downloading student data for student {}", studentId));
    bool downloaded = false;
    std::exception_ptr failure;
    try {
        Task<Base::Results::APIResponse<>> download =
            _studentDataLoader->DownloadStudentDataAsync(studentId, cancellation);
        Base::Results::APIResponse<> response = co_await download;
        downloaded = response.Success();
    } catch (...) {
        // A loader that throws (its own cancellation included) fails the step as a failed
        // answer does; otherwise the load would stop with the player on the loading screen.
        failure = std::current_exception();
    }
    // Placed outside the try block so that the exception reaches LoadGameForStudentAsync; inside,
    // the catch would turn a cancelled load into a reported error.
    cancellation.ThrowIfCancellationRequested();
    if (downloaded) co_return true;

    // A failed response keeps this step code. A thrown CodedException replaces it with its own
    // code, and any other exception leaves it as it is.
    int code = GameLoadErrorCodes::StudentDataFailed;
    if (failure) {
        Debug::LogException(failure);
        code = CodeOr(failure, code);
    }
    Debug::Log(fmt::format("Failed to load student data {}", code));
    // The loader's own text is not shown: the player sees the table's message.
    Task<void> error =
        ErrorAsync(_localization->FailedToLoadStudentPlatformDataErrorMessage.GetValue(), code, cancellation);
    co_await error;
    co_return false;
}

// Sends the context to the join handler and treats a failed answer and a thrown exception alike.
// As in the download step, false means the error has been reported.
Task<bool> GameManager::JoinGameWorldAsync(Game::Startup::GameLoadingContext context, CancellationToken cancellation) {
    Debug::Log(fmt::format("Joining game world for student {}", context.StudentId()));
    bool joined = false;
    std::exception_ptr failure;
    try {
        Task<Game::Startup::JoinGameWorldRequestOutput> join =
            _joinGameWorldHandler->InvokeAsync(Game::Startup::JoinGameWorldRequestInput(context), cancellation);
        Game::Startup::JoinGameWorldRequestOutput answer = co_await join;
        joined = answer.Success();
        if (!joined) failure = answer.Exception();
    } catch (...) {
        // A handler that throws (its own cancellation included) is a failed join.
        failure = std::current_exception();
    }
    cancellation.ThrowIfCancellationRequested();
    if (joined) co_return true;

    // A handler may fail without giving a reason; the replacement gives the log and the error
    // state a message to show.
    if (!failure) failure = std::make_exception_ptr(std::runtime_error("Joining the game world failed"));
    Debug::LogException(failure);
    Task<void> error = ErrorAsync(MessageOf(failure), Base::Utils::ExceptionCode(failure), cancellation);
    co_await error;
    co_return false;
}

// The common end of failed steps. A server schedules a retry and changes no state. For a player, a
// failure while not signed in leads back to authentication, and any other becomes the error state.
Task<void> GameManager::ErrorAsync(std::string message, int code, CancellationToken cancellation) {
    if (_isServer) {
        Debug::Log(fmt::format("Error occurred while loading game. {} ErrorCode: {}", message, code));
        Debug::Log("Attempting to reload the game on server");
        // A main service that needs a sign-in calls for a total restart, since only the start
        // sequence signs in; otherwise reloading the student is enough. A permanent code selects
        // the longest delay.
        ScheduleServerRetry(MainServiceNeedsSignIn(), GameLoadErrorCodes::IsPermanent(code));
        co_return;
    }
    // UpdateCheck is excepted because it comes before the sign-in: a failed update check must be
    // shown as an error although nobody is signed in yet. In the other states the message and code
    // are dropped here.
    if (_authState->GameAuthState() != Game::Auth::GameAuthState::SignedIn &&
        _stateContainer->GameState() != GameState::UpdateCheck) {
        Task<void> authentication = SetStateAsync(std::make_shared<GameAuthStateEventArgs>(), cancellation);
        co_await authentication;
        co_return;
    }
    Debug::Log(fmt::format("Error occurred while loading game. {} ErrorCode: {}", message, code));
    Task<void> error = SetStateAsync(std::make_shared<GameLoadErrorEventArgs>(std::move(message), code), cancellation);
    co_await error;
}

Task<void> GameManager::SetStateAsync(std::shared_ptr<const GameLoadStateChangeEventArgs> state,
                                      CancellationToken cancellation) {
    return _stateContainer->SetGameStateAsync(std::move(state), std::move(cancellation));
}

Task<void> GameManager::OnGameSettingChanged(std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args,
                                             CancellationToken) {
    // Only a change of the testing mode under an authorized main service reloads the game; other
    // settings need no new load.
    if (args->ChangedSetting() != Game::Startup::GameSetting::TestingMode || !_mainAuthService->IsAuthorized()) {
        co_return;
    }
    auto context = _loadingContextService->GameLoadingContext().value_or(Game::Startup::GameLoadingContext());
    Task<void> reload = ReloadGameForStudentAsync(std::move(context));
    co_await reload;
}

Task<void> GameManager::OnRestartRequested(std::shared_ptr<const RestartGameWithStudentRequestEventArgs> args,
                                           CancellationToken cancellation) {
    // The old count is compared, so with a maximum of 3 the first three requests see 0, 1 and 2
    // and reload, while the fourth sees 3 and gets the error. GameReady sets the count back to
    // zero.
    const int before = _autoRestartAttemptCount++;
    if (before < _config->MaxAutomaticRestarts) {
        // Detached, so whoever published the request does not wait for the whole load.
        ReloadGameForStudentAsync(args->GameLoadContext).Forget();
        co_return;
    }
    // Stops the running load first, so that it cannot announce GameReady over the error that
    // follows. The error therefore uses the request's token, not the load's.
    CancelIfAny(_loadGameCts);
    Task<void> error = ErrorAsync(_localization->ExhaustedAutomaticRetries.GetValue(),
                                  GameLoadErrorCodes::AutomaticRestartsExhausted, cancellation);
    co_await error;
}

// The server's retry loop, started by a failed load.
//   inputs: that failure, then the outcome of each load the loop starts (reported by
//           ScheduleServerRetry, GameReady or Dispose);
//   state:  the last failure (whether its retry is a total restart), the delay in
//           _serverRetryDelay, which only GameReady resets;
//   output: a reload after each failure's delay, until a load reaches GameReady (which
//           also drops a pending delay) or Dispose.
void GameManager::ScheduleServerRetry(bool totalRestart, bool permanentError) {
    const ServerLoadOutcome failed{ServerLoadOutcome::Kind::Failed, totalRestart, permanentError};
    // A pending outcome means the loop is waiting for a reload it started. The failure goes to
    // that loop, which applies the next delay, rather than starting a second loop.
    if (_serverLoadOutcome) {
        EndServerLoad(failed);
        return;
    }
    // The two steps of one load can both fail; one retry serves them both.
    if (_serverRetryCts && !_serverRetryCts->IsCancellationRequested()) return;
    // Linked to _lifetime, so Dispose ends the loop by cancelling that one source, while GameReady
    // can cancel this one alone.
    _serverRetryCts = CancellationTokenSource::CreateLinkedTokenSource({_lifetime.Token()});
    // Shared between the operation and ServerReloadAsync: each reload writes its outcome here, and
    // the next attempt reads from it whether to restart totally. Shared ownership keeps it valid
    // after this call returns.
    auto last = std::make_shared<ServerLoadOutcome>(failed);
    // Answering the first attempt with the known failure makes the loop wait before it reloads
    // anything: attempt 1 fails at once, the first delay passes, and attempt 2 makes the first
    // real reload.
    Base::Retry::RetryOperation<ServerLoadOutcome> operation = [this, last](std::uint32_t attempt, CancellationToken) {
        // The first attempt is the load that just failed.
        if (attempt == 1) return Platform::Async::FromResult(*last);
        return ServerReloadAsync(last);
    };
    Base::Retry::RetryPolicy<ServerLoadOutcome> policy;
    policy.MaxAttempts = Base::Retry::RetryPolicy<ServerLoadOutcome>::NoLimit;
    policy.IsRetryable = [](const ServerLoadOutcome& outcome) {
        return outcome.What == ServerLoadOutcome::Kind::Failed;
    };
    policy.DelayAfter = [this](std::uint32_t, const ServerLoadOutcome& outcome) {
        return NextServerRetryDelay(outcome.PermanentError);
    };
    // Turns a cancelled wait into Stopped, which IsRetryable rejects, so cancellation ends the
    // loop as an ordinary result.
    policy.OnCancelled = [](std::exception_ptr) { return ServerLoadOutcome{ServerLoadOutcome::Kind::Stopped}; };
    Base::Retry::RetryLoopAsync<ServerLoadOutcome>(
        std::move(operation), std::move(policy), _serverRetryCts->Token(),
        Base::Retry::RetryWait{Platform::Async::DelayType::Realtime, Platform::Async::PlayerLoopTiming::Update})
        .Forget();
}

// A retry: the reload starts now; what comes of it is the next outcome reported. Once
// that arrives, `this` may be gone (Dispose reports one).
Task<GameManager::ServerLoadOutcome> GameManager::ServerReloadAsync(std::shared_ptr<ServerLoadOutcome> last) {
    _serverLoadOutcome.emplace();
    // The task is fetched before the reload starts, because a reload that fails at once makes
    // EndServerLoad reset _serverLoadOutcome.
    Task<ServerLoadOutcome> ended = _serverLoadOutcome->GetTask();
    RetryFailedGameLoadAsync(last->TotalRestart).Forget();
    // After this point only locals and the shared outcome are used, since the manager itself may
    // no longer exist.
    const ServerLoadOutcome outcome = co_await ended;
    *last = outcome;
    co_return outcome;
}

void GameManager::EndServerLoad(ServerLoadOutcome outcome) {
    // Lets GameReady and Dispose report without knowing whether the retry loop is waiting.
    if (!_serverLoadOutcome) return;
    // Taken out first: the loop resumes inside TrySetResult.
    Platform::Async::TaskCompletionSource<ServerLoadOutcome> source = std::move(*_serverLoadOutcome);
    _serverLoadOutcome.reset();
    source.TrySetResult(outcome);
}

// Returns the current delay and doubles the stored one up to the maximum. Starting at 5 with a
// maximum of 60, the results are 5, 10, 20, 40, 60, 60. A permanent error gets the maximum at once
// and leaves the stored delay unchanged.
double GameManager::NextServerRetryDelay(bool permanentError) {
    if (permanentError) return _config->MaxRetryDelaySeconds;
    const double delay = _serverRetryDelay;
    _serverRetryDelay = std::min(_serverRetryDelay * 2.0, _config->MaxRetryDelaySeconds);
    return delay;
}

// An expired session counts as signed out, because reloading the student would not renew it.
bool GameManager::MainServiceNeedsSignIn() const {
    return !_mainAuthService->IsSignedIn() || _mainAuthService->IsExpired();
}

void GameManager::Dispose() {
    _startAttemptCount = 0;
    _autoRestartAttemptCount = 0;
    // Subscriptions go first, so that no sign-in or restart event can start another load while the
    // rest is being torn down.
    _subscriptions.Dispose();
    // Also cancels the retry loop through its linked token, which is why _serverRetryCts is only
    // reset below.
    _lifetime.Cancel();
    CancelIfAny(_loadGameCts);
    _loadGameCts.reset();
    CancelIfAny(_restartCts);
    _restartCts.reset();
    _serverRetryCts.reset();
    // Comes last because the waiting loop may resume inside this call; by then its token is
    // cancelled and the Stopped outcome ends it.
    EndServerLoad({ServerLoadOutcome::Kind::Stopped});
}

}  // namespace Game::Startup
