/*
 * Carries a load's join from match id to playable session, then watches that session for its end.
 * InvokeAsync ends the previous session, runs JoinAsync and cleans up after a failure; JoinAsync
 * picks the id, lets StartNetworkSessionAsync try until a runner starts, finalizes the service and
 * prepares the local character unless the program is a dedicated server. Spawn events supply that
 * character, and connection statuses reach OnConnectionStatus. _currentRunner and _session are set
 * and cleared together, and _currentRunner decides whether a Disconnected concerns the game or a
 * session already given up.
 */
#include "game/multiplayer/Session/MultiplayerGameStarter.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/Application.h"
#include "Platform/Log/Debug.h"
#include "base/utils/RuntimeBuildUtils.h"
#include "game/auth/api/IGameAuthStateContainer.h"
#include "game/gameservices/api/Session/NetworkUtils.h"
#include "game/multiplayer/api/IMultiplayerSessionServices.h"
#include "game/multiplayer/api/INetworkRunnerBootstrapper.h"
#include "game/multiplayer/api/MultiplayerConfigurations.h"
#include "game/multiplayer/api/MultiplayerErrorCodes.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Multiplayer {

using Game::Startup::JoinGameWorldRequestInput;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Log::Debug;
using Platform::Net::SessionShutdownReason;
using RunnerResult = MultiplayerOperationResult<Platform::Net::NetworkRunner*>;

namespace {
// Applies when no MultiplayerConfigurations is registered; otherwise the asset's MaxMatchIdLength
// counts.
constexpr int DefaultMaxMatchIdLength = 64;

// Copies the shared exception into the form Output carries, keeping its
// MultiplayerOperationException type. A null one becomes a generic runtime_error, so a failed join
// still has an exception to show.
std::exception_ptr ToExceptionPtr(const std::shared_ptr<const MultiplayerOperationException>& exception) {
    if (!exception) return std::make_exception_ptr(std::runtime_error("The join failed"));
    return std::make_exception_ptr(*exception);
}
}  // namespace

// Members fetched with TryResolve may be null, and each is tested before use; a new use needs the
// same test.
MultiplayerGameStarter::MultiplayerGameStarter(Platform::Di::IObjectResolver& resolver)
    : _resolver(&resolver),
      _gameServices(resolver.Resolve<IGameServicesService>()),
      _settings(resolver.Resolve<IMultiplayerApplicationSettingsService>()),
      _authState(resolver.TryResolve<Game::Auth::IGameAuthStateContainer>()),
      _restart(
          resolver.TryResolve<Platform::Bus::IAsyncPublisher<Game::Startup::RestartGameWithStudentRequestEventArgs>>()),
      _statePublisher(resolver.TryResolve<Platform::Bus::IAsyncPublisher<JoinGameWorldStateEventArgs>>()),
      _prepareLocalPlayer(resolver.TryResolve<PrepareHandler>()),
      _loadingContext(resolver.TryResolve<Game::Startup::IGameLoadingContextService>()),
      _stateContainer(resolver.TryResolve<Game::Startup::IStateContainer>()),
      _retryConfig(resolver.Resolve<GameServerRetryConfig>()),
      _configurations(resolver.TryResolve<MultiplayerConfigurations>()) {
    if (auto statuses = resolver.TryResolve<Platform::Bus::IAsyncSubscriber<ConnectionStatusEventArgs>>()) {
        _subscriptions.Add(statuses->Subscribe(
            [this](std::shared_ptr<const ConnectionStatusEventArgs> args, CancellationToken) -> Task<void> {
                // Handled before the completed task is returned, so _currentRunner and _session
                // are up to date once the publisher's call to this handler is back.
                OnConnectionStatus(*args);
                return Platform::Async::CompletedTask();
            }));
    }
    if (auto spawns = resolver.TryResolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>()) {
        _subscriptions.Add(spawns->Subscribe([this](const Game::World::EntitySpawnEventArgs& args) {
            if (!args.IsLocalPlayer() || !Game::World::EntitySpawnEventArgsExtensions::IsPlayer(args)) return;
            // An event other than Spawned clears the character only when it names no object or the
            // one held. If A spawns, then B, and A's removal is reported late, B stays.
            if (args.SpawnEventType() == Game::World::EntitySpawnEventType::Spawned) {
                _localCharacter = args.SceneObject();
            } else if (!args.SceneObject() || _localCharacter.Refers(args.SceneObject())) {
                _localCharacter.Reset();
            }
        }));
    }
}

MultiplayerGameStarter::~MultiplayerGameStarter() { Dispose(); }

// Both handlers capture this, so the destructor calls this too, in case nobody disposed the object
// before.
void MultiplayerGameStarter::Dispose() { _subscriptions.Dispose(); }

int MultiplayerGameStarter::MaxMatchIdLength() const {
    return _configurations ? _configurations->MaxMatchIdLength : DefaultMaxMatchIdLength;
}

void MultiplayerGameStarter::PublishState(JoinGameWorldState state, std::string matchId) {
    if (_statePublisher) {
        // Nothing is awaited here: the progress states sent this way do not make the join wait for
        // its subscribers' tasks.
        _statePublisher->Publish(std::make_shared<const JoinGameWorldStateEventArgs>(state, std::move(matchId)), {});
    }
}

// For the closing states Joined and Failed: the join returns only after this publication has
// finished, so subscribers have dealt with the state before the load goes on.
Task<void> MultiplayerGameStarter::PublishStateAsync(JoinGameWorldState state, std::string matchId,
                                                     CancellationToken cancellation) {
    if (!_statePublisher) co_return;
    Task<void> publishing = _statePublisher->PublishAsync(
        std::make_shared<const JoinGameWorldStateEventArgs>(state, std::move(matchId)), cancellation);
    co_await publishing;
}

void MultiplayerGameStarter::ShutDownCurrentSession(const std::string& why) {
    // Read before _session is cleared below, because the shutdown still needs the pointer.
    Platform::Net::NetworkRunner* runner = _session.Get();
    // Forgotten first: its Disconnected is then no lost connection and asks for no reload.
    _currentRunner = nullptr;
    _session = {};
    // Reached on a first join, or when the last session already ended; both fields are cleared by
    // then and there is nothing to shut down.
    if (!runner) return;
    Debug::Log("MultiplayerGameStarter: shutting the previous session down: " + why);
    runner->Shutdown(SessionShutdownReason::Ok);
}

void MultiplayerGameStarter::DropGivenMatch() {
    if (!_loadingContext) return;
    // A copy, so the student id can still be read after ResetContext below.
    const auto context = _loadingContext->GameLoadingContext();
    if (!context || !context->JoinGivenMatch()) return;
    // Kept, every later load of the student would try the ended match again.
    Debug::LogWarning("MultiplayerGameStarter: the given match " + context->MatchId() +
                      " could not be joined; later loads find their own");
    // Starting again from the student id alone keeps the student and loses the given match, so the
    // next load takes the matchmaker's or the configured session.
    _loadingContext->ResetContext();
    _loadingContext->InitializeContext(context->StudentId());
}

// Inputs: the load's context and the selected configuration. State: the current session,
// replaced. Output: success once joined, or the failure with its code (Part of the load's
// error); Failed is announced only for a failed preparation or an exception.
Task<Game::Startup::JoinGameWorldRequestOutput> MultiplayerGameStarter::InvokeAsync(JoinGameWorldRequestInput request,
                                                                                    CancellationToken cancellation) {
    ShutDownCurrentSession("a new join");
    // Read now, because the request is moved into JoinAsync on the next line.
    const bool givenMatch = request.GameLoadingContext().JoinGivenMatch();
    Task<Output> joining = JoinAsync(std::move(request), cancellation);
    Output output = co_await joining;
    // The one place that cleans up after a failure. JoinAsync can therefore return an error from
    // any step without ending the session itself, and a cancelled join, which comes back as a
    // failure too, is treated alike.
    if (!output.Success()) {
        // Whatever session this join started is no session of the game.
        ShutDownCurrentSession("the join failed");
        if (givenMatch) DropGivenMatch();
    }
    co_return output;
}

Task<Game::Startup::JoinGameWorldRequestOutput> MultiplayerGameStarter::JoinAsync(JoinGameWorldRequestInput request,
                                                                                  CancellationToken cancellation) {
    // Carries the exception out of the catch block, since C++ allows no co_await inside a handler
    // and Failed has to be awaited.
    std::exception_ptr failure;
    try {
        const bool serverBuild = Base::Utils::RuntimeBuildUtils::IsServerBuild();
        PublishState(serverBuild ? JoinGameWorldState::FetchServerAllocation
                                 : JoinGameWorldState::PollingForMatchmakerTicket);
        // A copy held for the whole join, so the steps on either side of an await work with the
        // same settings.
        const MultiplayerBuildConfiguration configuration = _settings->SelectedBuildConfiguration();
        const Game::Startup::GameLoadingContext& context = request.GameLoadingContext();
        std::string matchId;
        // The id has three sources: the given match, the game service's ticket, or SessionName. A
        // given match counts only with UseServerHosting; without it, a context naming match "abc"
        // still leads to the configured SessionName.
        if (configuration.UseServerHosting && context.JoinGivenMatch()) {
            matchId = context.MatchId();
            Debug::Log("MultiplayerGameStarter.InvokeAsync - Joining friend's match with MatchId : " + matchId);
            if (!IsValidMatchId(matchId, MaxMatchIdLength())) {
                co_return Output(true,
                                 std::make_exception_ptr(MultiplayerOperationException(
                                     MultiplayerErrorCodes::HostingPollTicketFailedToDetermineTicketStatusErrorCode,
                                     InvalidMatchIdMessage)));
            }
        } else if (configuration.UseServerHosting) {
            Task<MultiplayerOperationResult<MultiplayerTicket>> service =
                _gameServices->StartServiceAsync(configuration, cancellation);
            const MultiplayerOperationResult<MultiplayerTicket> ticket = co_await service;
            // Checked before the result is looked at, so a cancelled join ends as a cancellation
            // and not as whatever the service answered. The throw lands in the catch below, which
            // announces Failed.
            cancellation.ThrowIfCancellationRequested();
            if (!ticket.Success()) co_return Output(true, ToExceptionPtr(ticket.Exception()));
            matchId = ticket.Data().TicketId;
            Debug::Log("MultiplayerGameStarter.InvokeAsync - MatchId obtained from matchmaker: " + matchId);
            // An empty id would name the strangers' session "mm-"; a malformed one no session.
            if (configuration.UseMatchMaking && !IsValidMatchId(matchId, MaxMatchIdLength())) {
                co_return Output(true,
                                 std::make_exception_ptr(MultiplayerOperationException(
                                     MultiplayerErrorCodes::HostingPollTicketFailedToDetermineTicketStatusErrorCode,
                                     InvalidMatchIdMessage)));
            }
        } else {
            matchId = configuration.SessionName;
        }

        PublishState(JoinGameWorldState::StartingNetworkGame);
        Task<RunnerResult> starting = StartNetworkSessionAsync(matchId, cancellation);
        const RunnerResult started = co_await starting;
        // Recorded before the cancellation check. If the join was cancelled while the session
        // started, the throw below would otherwise leave InvokeAsync with no session to end.
        if (started.Success() && started.Data()) {
            _currentRunner = started.Data();
            _session = started.Data()->Handle();
        }
        // StartNetworkSessionAsync may answer a cancel with its "exhausted all attempts" error;
        // checking here first turns that into a cancellation.
        cancellation.ThrowIfCancellationRequested();
        if (!started.Success()) co_return Output(true, ToExceptionPtr(started.Exception()));

        // Runs only once a session is up. If it fails, InvokeAsync ends the session that was just
        // started.
        Task<MultiplayerOperationResult<bool>> finalizing = _gameServices->FinalizeServiceAsync(cancellation);
        const MultiplayerOperationResult<bool> finalized = co_await finalizing;
        cancellation.ThrowIfCancellationRequested();
        if (!finalized.Success()) co_return Output(true, ToExceptionPtr(finalized.Exception()));

        // A host is a server as well but has a player of its own, so IsServer alone does not
        // decide. Mode Server gives true and skips the preparation; Host and a client give false
        // and prepare their character.
        Platform::Net::NetworkRunner* runner = started.Data();
        const bool dedicatedServer =
            runner && runner->IsServer() && configuration.GameMode != Platform::Net::GameMode::Host;
        if (!dedicatedServer) {
            Task<std::optional<Output>> preparing = PrepareLocalCharacterAsync(cancellation);
            std::optional<Output> prepared = co_await preparing;
            // A filled optional means failure here; nullopt lets the join go on.
            if (prepared) {
                // Sent with an empty token, as in the failure path below, so a cancel of the join
                // does not reach this announcement.
                Task<void> announcing = PublishStateAsync(JoinGameWorldState::Failed, {}, {});
                co_await announcing;
                co_return std::move(*prepared);
            }
        }
        // Carries the match id, which MultiplayerMatchInfoProvider stores; being awaited, it is
        // stored before the load hears of success.
        Task<void> joined = PublishStateAsync(JoinGameWorldState::Joined, matchId, cancellation);
        co_await joined;
        co_return Output();
    } catch (...) {
        failure = std::current_exception();
    }
    Debug::LogException(failure);
    Task<void> failed = PublishStateAsync(JoinGameWorldState::Failed, {}, {});
    co_await failed;
    co_return Output(true, failure);
}

// Output: none when every preparation that may abort the load succeeded, else its failure.
Task<std::optional<Game::Startup::JoinGameWorldRequestOutput>> MultiplayerGameStarter::PrepareLocalCharacterAsync(
    CancellationToken cancellation) {
    // With no handler registered there is nothing to prepare, and the join succeeds even without a
    // character.
    if (!_prepareLocalPlayer) co_return std::nullopt;
    // Filled by the spawn subscription, so the local player's Spawned event must have arrived by
    // now. There is no waiting for it: without a character the join fails.
    Platform::Engine::GameObject* character = _localCharacter.Get();
    if (!character) {
        co_return Output(true, std::make_exception_ptr(std::runtime_error("The local character is gone")));
    }
    Task<std::vector<Game::Startup::PrepareLocalPlayerRequestOutput>> preparing =
        _prepareLocalPlayer->InvokeAllAsync(Game::Startup::PrepareLocalPlayerRequestInput(character), cancellation);
    const std::vector<Game::Startup::PrepareLocalPlayerRequestOutput> answers = co_await preparing;
    // The first failed answer that asks to abort decides. Given one failure without
    // AbortLoadIfFailed and then one with it, the second one's exception is returned; failures
    // that do not ask to abort are passed over.
    for (const auto& answer : answers) {
        if (answer.Success() || !answer.AbortLoadIfFailed()) continue;
        std::exception_ptr failure = answer.Exception();
        if (!failure) failure = std::make_exception_ptr(std::runtime_error("Preparing the local player failed"));
        co_return Output(true, failure);
    }
    co_return std::nullopt;
}

// Inputs: the match id, ServerRetryIntervals (one attempt each). State: the attempt index.
// Output: the first attempt's runner that started, or 3018 once every attempt failed, each
// failure followed by its wait (the last one's too).
Task<RunnerResult> MultiplayerGameStarter::StartNetworkSessionAsync(std::string matchId,
                                                                    CancellationToken cancellation) {
    // With intervals {1000, 3000}: attempt 1, wait 1000 ms, attempt 2, wait 3000 ms, then the
    // error. An empty list gives the error without a single attempt.
    const std::vector<std::int32_t> intervals = _retryConfig->ServerRetryIntervals;
    for (std::size_t index = 0;; ++index) {
        if (index >= intervals.size() || cancellation.IsCancellationRequested()) {
            co_return RunnerResult::FromError(MultiplayerErrorCodes::FailedToFullyBootstrapNetworkRunner,
                                              "Failed to fully bootstrap network runner, exhausted all attempts");
        }
        Debug::Log(fmt::format("MultiplayerGameStarter: session start attempt {}", index + 1));
        // Resolved anew on each pass, because a failed attempt's bootstrapper is destroyed below
        // and cannot serve again.
        std::shared_ptr<INetworkRunnerBootstrapper> bootstrapper = _resolver->Resolve<INetworkRunnerBootstrapper>();
        Task<RunnerResult> bootstrapping = bootstrapper->BootstrapNetworkRunnerAsync(matchId, cancellation);
        const RunnerResult result = co_await bootstrapping;
        // Returns without DestroyBootstrapper, which would end the session just started.
        if (result.Success()) co_return result;
        // Its session, when it started, ends with it.
        bootstrapper->DestroyBootstrapper();
        bootstrapper.reset();
        // Comes after the cleanup, so a cancelled join does not leave the failed attempt's
        // bootstrapper behind.
        cancellation.ThrowIfCancellationRequested();
        const std::int32_t wait = intervals[index];
        Debug::LogWarning(fmt::format("MultiplayerGameStarter: attempt {} failed: {}; next in {} ms", index + 1,
                                      result.Exception() ? result.Exception()->what() : "", wait));
        // The token goes along so that a cancel need not sit out the wait; the check at the top of
        // the loop then keeps another attempt from starting.
        co_await Platform::Async::Delay(std::chrono::milliseconds(wait), cancellation);
    }
}

// Any one of three signs is enough: the application's quit request, or the state container
// quitting or wanting to. Without a container only the first counts.
bool MultiplayerGameStarter::IsStopping() const {
    if (Platform::Engine::Application::IsQuitRequested()) return true;
    return _stateContainer && (_stateContainer->IsQuitting() || _stateContainer->WantsToQuit());
}

void MultiplayerGameStarter::OnConnectionStatus(const ConnectionStatusEventArgs& args) {
    Debug::Log(
        fmt::format("MultiplayerGameStarter.OnConnectionStatusChanged ConnectionStatus: {}", ToString(args.Status)));
    if (args.Status != ConnectionStatus::Disconnected) return;
    // Another session's end (one this program ended itself, a failed attempt's) is no lost connection.
    if (!_currentRunner || args.NetworkRunner != _currentRunner) return;
    // Cleared before any branch, so a repeated Disconnected of the same runner stops at the check
    // above and a lost session causes at most one reload or exit.
    _currentRunner = nullptr;
    _session = {};
    // A report without a reason is taken as Ok, which on a client still leads to the reload below.
    const auto reason = args.Reason.value_or(SessionShutdownReason::Ok);
    // Both ways through this block return, so everything after it concerns clients and hosts only.
    if (Base::Utils::RuntimeBuildUtils::IsServerBuild()) {
        if (IsStopping()) {
            Debug::Log("MultiplayerGameStarter: the server's session ended as it stops");
            return;
        }
        // Sessionless, a server would look alive and serve nobody: its manager restarts it.
        Debug::LogError(fmt::format("MultiplayerGameStarter: the server's session ended with reason {} {}; exiting",
                                    static_cast<int>(reason), args.Messsage));
        Platform::Engine::Application::Quit(1);
        return;
    }
    // A reload now would begin a new load while the game is closing.
    if (IsStopping()) {
        Debug::Log("MultiplayerGameStarter: the session ended as the game stops; no reload");
        return;
    }
    if (reason == SessionShutdownReason::RemovedByRelayLogic) {
        // The student's newer connection took the seat; reloading would take it back.
        const auto text = Game::GameServices::NetworkUtils::ShutdownReasonToHuman(reason);
        // The readable text for the reason is preferred; the report's own message is used when
        // there is none.
        const std::string message = text.Message.value_or(args.Messsage);
        const int code = MultiplayerErrorCodes::ShutdownReasonStartError(reason);
        Debug::LogWarning(fmt::format(
            "MultiplayerGameStarter: replaced by a newer connection; no reload: {} ErrorCode: {}", message, code));
        // The game state is set without waiting, because this handler is a plain function that
        // cannot await.
        if (_stateContainer) {
            _stateContainer
                ->SetGameStateAsync(std::make_shared<const Game::Startup::GameLoadErrorEventArgs>(message, code), {})
                .Forget();
        }
        return;
    }
    // A missing loading context or auth container counts as no context and None, and either of
    // these prevents the reload.
    const auto context = _loadingContext ? _loadingContext->GameLoadingContext() : std::nullopt;
    const auto authState = _authState ? _authState->GameAuthState() : Game::Auth::GameAuthState::None;
    Debug::Log(fmt::format("MultiplayerGameStarter.OnConnectionDisconnected - auth state {}, context {}",
                           static_cast<int>(authState), context ? context->ToString() : "none"));
    // Both are needed: the context says which student and match to load, and the reload is meant
    // for a signed-in student.
    if (!context || authState != Game::Auth::GameAuthState::SignedIn) return;
    Debug::Log(
        fmt::format("MultiplayerGameStarter.OnConnectionDisconnected - Restarting game with studentId: {} ; "
                    "should join friend game? {} with matchId: {}",
                    context->StudentId(), context->JoinGivenMatch(), context->MatchId()));
    // The context goes on unchanged, with its given match. That is how a friend's match is
    // reached: StartMatchJoinAsync writes it into the context, ends the session, and this restart
    // loads it.
    if (_restart) {
        _restart->Publish(std::make_shared<const Game::Startup::RestartGameWithStudentRequestEventArgs>(
                              Game::Startup::RestartGameWithStudentRequestEventArgs{*context}),
                          {});
    }
}

}  // namespace Game::Multiplayer
