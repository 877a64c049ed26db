/*
 * Takes one multiplayer session from its configuration to a ready runner and later tears its
 * object down. OnConstruct gathers the services, BootstrapNetworkRunnerAsync wraps Bootstrap in
 * the _bootstrapping flag, and Bootstrap works in a strict order: runner and spawner
 * initialisation, session wiring, start, the local join where there is a local player, then the
 * ready event. The flag decides what a disconnect does: during a start OnConnectionStatus cancels
 * _sessionEnded, whose token is linked into Bootstrap, and otherwise it calls DestroyBootstrapper.
 */
#include "game/multiplayer/Session/NetworkRunnerBootstrapper.h"

#include <chrono>
#include <exception>

#include <fmt/format.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/IPlayerAdmission.h"
#include "Platform/Net/ISessionLocator.h"
#include "Platform/Net/StartGameArgs.h"
#include "Platform/Services/IJoinTickets.h"
#include "game/multiplayer/api/MultiplayerErrorCodes.h"

namespace Game::Multiplayer {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Log::Debug;
using Platform::Net::GameMode;

void NetworkRunnerBootstrapper::OnConstruct() {
    Platform::Di::IObjectResolver& resolver = Resolver();
    _networkRunner = GetGameObject().GetComponent<IMultiplayerNetworkRunner>();
    if (!_networkRunner) throw std::logic_error("A bootstrapper needs the network runner component on its object");
    _spawner = resolver.Resolve<IMultiplayerPlayerSpawner>();
    _settings = resolver.Resolve<IMultiplayerApplicationSettingsService>();
    _readyPublisher = resolver.Resolve<Platform::Bus::IPublisher<NetworkRunnerReadyEventArgs>>();
    _localJoin = resolver.Resolve<ILocalClientJoinWorldProvider>();
    // These four may be missing, and Bootstrap tests each one before using it; the services
    // resolved above are used there without a test.
    _objectProvider = resolver.TryResolve<Platform::Net::INetworkObjectProvider>();
    _admission = resolver.TryResolve<Platform::Net::IPlayerAdmission>();
    _locator = resolver.TryResolve<Platform::Net::ISessionLocator>();
    _joinTickets = resolver.TryResolve<Platform::Services::IJoinTickets>();
}

std::vector<Platform::Bus::Subscription> NetworkRunnerBootstrapper::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    auto statuses = Resolver().TryResolve<Platform::Bus::IAsyncSubscriber<ConnectionStatusEventArgs>>();
    // Without a status subscriber there is nothing to listen to, so a disconnect then neither
    // cancels a start nor destroys the object from here.
    if (!statuses) return subscriptions;
    subscriptions.push_back(SubscribeAsync<ConnectionStatusEventArgs>(
        *statuses, [this](std::shared_ptr<const ConnectionStatusEventArgs> args, CancellationToken) {
            OnConnectionStatus(*args);
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

void NetworkRunnerBootstrapper::OnConnectionStatus(const ConnectionStatusEventArgs& args) {
    // The status event is every session's: only this attempt's own runner ends it.
    if (args.Status != ConnectionStatus::Disconnected || !_networkRunner ||
        args.NetworkRunner != &_networkRunner->NetworkRunner()) {
        return;
    }
    // A start still running fails instead: its awaits would resume into a destroyed object.
    if (_bootstrapping) {
        // Cancelling makes the running start fail at its next token check; the object itself stays
        // until DestroyBootstrapper is called. The source is not renewed, so a later start on this
        // object would be cancelled too.
        _sessionEnded.Cancel();
    } else {
        DestroyBootstrapper();
    }
}

std::string NetworkRunnerBootstrapper::SessionNameFor(const MultiplayerBuildConfiguration& configuration,
                                                      const MultiplayerBuildConfiguration& dedicatedServer,
                                                      const std::string& matchId) {
    // The match id counts only with server hosting and matchmaking both on: id 42 then gives
    // mm-42. With hosting but no matchmaking the name comes from the dedicated server's
    // configuration, not from the selected one.
    if (!configuration.UseServerHosting) return configuration.SessionName;
    if (configuration.UseMatchMaking) return std::string(ServerMatchNamePrefix) + matchId;
    return dedicatedServer.SessionName;
}

Task<MultiplayerOperationResult<Platform::Net::NetworkRunner*>> NetworkRunnerBootstrapper::BootstrapNetworkRunnerAsync(
    std::string matchId, CancellationToken cancellation) {
    // Must be set before Bootstrap runs, or a disconnect in that time would destroy the object
    // under the suspended coroutine. A failure that Bootstrap returns as a result clears the flag
    // below just as a success does.
    _bootstrapping = true;
    Task<Result> bootstrap = Bootstrap(std::move(matchId), std::move(cancellation));
    Result result = co_await bootstrap;
    _bootstrapping = false;
    co_return result;
}

// Inputs: the match id, the selected configuration. Output: the running session's runner
// once it is ready for this peer, or the failure with its code (3050 + the reason for a
// refused start, 3019 for a time-out, 3012 for any other exception, the wait's own).
Task<NetworkRunnerBootstrapper::Result> NetworkRunnerBootstrapper::Bootstrap(std::string matchId,
                                                                             CancellationToken cancellation) {
    const MultiplayerBuildConfiguration& configuration = _settings->SelectedBuildConfiguration();
    Platform::Net::StartGameArgs args;
    args.Mode = configuration.GameMode;
    args.MaxPlayers = configuration.MaxPlayers;
    args.SessionName = SessionNameFor(configuration, _settings->DedicatedServerConfiguration(), matchId);
    args.LobbyName = configuration.LobbyName;
    args.TransportFactory = transportFactory;

    CancellationTokenSource linked =
        CancellationTokenSource::CreateLinkedTokenSource({cancellation, _sessionEnded.Token()});
    const CancellationToken token = linked.Token();
    try {
        Platform::Net::NetworkRunner& runner = _networkRunner->NetworkRunner();
        Task<MultiplayerOperationResult<bool>> initializing =
            _networkRunner->InitializeAsync(GetDestroyCancellationToken());
        const MultiplayerOperationResult<bool> runnerInitialized = co_await initializing;
        // InitializeAsync is given the object's destroy token, not the linked one, so a caller's
        // cancel or a disconnect is noticed only here, once the await is over. The same check
        // follows each later await in this method.
        token.ThrowIfCancellationRequested();

        _spawner->SetRunner(runner);
        Task<MultiplayerOperationResult<bool>> spawnerInitializing =
            _spawner->InitializeAsync(GetDestroyCancellationToken());
        const MultiplayerOperationResult<bool> spawnerInitialized = co_await spawnerInitializing;
        token.ThrowIfCancellationRequested();
        if (!runnerInitialized.Success()) co_return Result::FromException(*runnerInitialized.Exception());

        if (registerNetworkTypes) registerNetworkTypes(runner);
        // The runner gets bare pointers to the provider, the locator and the admission; the
        // shared_ptr members of this component are what keep them alive on this side.
        if (_objectProvider) runner.SetObjectProvider(_objectProvider.get());
        // Every peer finds sessions by name; a client dials what the name is listed at.
        if (_locator) runner.SetSessionLocator(_locator.get());
        if (args.Mode == GameMode::Client) {
            if (_joinTickets) {
                // The ticket is issued for args.SessionName and copied byte for byte into the
                // connection token, so both steps must come before args is moved into Start.
                Task<std::string> issuing = _joinTickets->IssueJoinTicketAsync(args.SessionName, token);
                const std::string ticket = co_await issuing;
                token.ThrowIfCancellationRequested();
                args.ConnectionToken.assign(ticket.begin(), ticket.end());
            } else {
                Debug::LogWarning("NetworkRunnerBootstrapper: no join tickets; the session may refuse this player");
            }
        } else if (_admission) {
            runner.SetPlayerAdmission(_admission.get());
        }

        Debug::Log(fmt::format("Starting session {} in lobby {} as mode {}", args.SessionName, args.LobbyName,
                               static_cast<int>(args.Mode)));
        const auto started = std::chrono::steady_clock::now();
        // args is moved from here on, which is why its name, lobby and mode are logged before this
        // call.
        Task<Platform::Net::StartGameResult> starting = runner.Start(std::move(args), token);
        const Platform::Net::StartGameResult result = co_await starting;
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        Debug::Log(fmt::format("StartGame took {}ms; Ok: {}, ShutdownReason: {}, ErrorMessage: {}", elapsed.count(),
                               result.Ok, static_cast<int>(result.ShutdownReason), result.ErrorMessage));
        token.ThrowIfCancellationRequested();
        // A start can report Ok and the session still be over by now, so the runner itself is
        // asked as well.
        if (!result.Ok || !runner.IsRunning()) {
            Debug::LogWarning(
                fmt::format("StartGame failed: {} {}", static_cast<int>(result.ShutdownReason), result.ErrorMessage));
            co_return Result::FromError(MultiplayerErrorCodes::ShutdownReasonStartError(result.ShutdownReason),
                                        result.ErrorMessage);
        }
        if (!spawnerInitialized.Success()) co_return Result::FromException(*spawnerInitialized.Exception());

        // A host is a server too but has a local player, so it takes the wait below; only a server
        // in another mode skips it.
        const bool dedicatedServer = runner.IsServer() && runner.Mode() != GameMode::Host;
        if (!dedicatedServer) {
            Task<MultiplayerOperationResult<bool>> waiting = _localJoin->FullfillAsync(runner.Handle(), token);
            const MultiplayerOperationResult<bool> joined = co_await waiting;
            token.ThrowIfCancellationRequested();
            if (!joined.Success()) co_return Result::FromException(*joined.Exception());
        }
        // Published last, after the local join, so that listeners get a runner that is started and
        // joined; NetworkQualityCheckerService takes its runner and local player from this event.
        _readyPublisher->Publish(NetworkRunnerReadyEventArgs(runner));
        co_return Result::FromResult(&runner);
    } catch (const Platform::Net::StartGameTimeoutException& timeout) {
        // This handler must stay ahead of the std::exception one: handlers are tried in order, and
        // the general one would report a time-out under its own code.
        Debug::LogError(fmt::format("StartGame operation timed out. {}", timeout.what()));
        co_return Result::FromException(MultiplayerErrorCodes::StartGameTimeoutErrorCode, timeout);
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("BootstrapNetworkRunnerAsync failed due to {}", error.what()));
        co_return Result::FromException(MultiplayerErrorCodes::ExceptionWhileStartingGameErrorCode, error);
    }
}

void NetworkRunnerBootstrapper::DestroyBootstrapper() {
    if (_destroyed) return;
    // Set before the work: if Shutdown brings a Disconnected back to OnConnectionStatus, that
    // calls this method again, and the inner call returns at once.
    _destroyed = true;
    try {
        // The session ends now, not at the end of the frame when its object goes.
        if (_networkRunner && _networkRunner->NetworkRunner().IsRunning()) {
            _networkRunner->NetworkRunner().Shutdown(Platform::Net::SessionShutdownReason::Ok);
        }
        Platform::Engine::GameObject& object = GetGameObject();
        object.GetTransform().SetParent(nullptr);
        if (!object.IsPendingDestroy()) {
            Debug::Log("Destroying " + object.GetName());
            Platform::Engine::GameObject::Destroy(object);
        }
    } catch (const std::exception& error) {
        // Nothing is rethrown, so callers such as OnConnectionStatus carry on after a failed
        // teardown.
        Debug::LogError(fmt::format("Failed to destroy bootstrapper: {}", error.what()));
        Debug::LogException(std::current_exception());
    }
}

}  // namespace Game::Multiplayer
