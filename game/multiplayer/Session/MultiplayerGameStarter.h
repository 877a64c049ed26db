#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Net/NetworkRunner.h"
#include "base/requests/IRegisterableAsyncAllRequestsHandler.h"
#include "game/multiplayer/api/ConnectionStatusEventArgs.h"
#include "game/multiplayer/api/GameServerRetryConfig.h"
#include "game/multiplayer/api/IGameServicesService.h"
#include "game/multiplayer/api/IMultiplayerApplicationSettingsService.h"
#include "game/multiplayer/api/JoinGameWorldStateEventArgs.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"
#include "game/startup/api/GameLoad/IGameLoadingContextService.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/startup/api/GameLoad/RestartGameWithStudentRequestEventArgs.h"

namespace Game::Auth {
class IGameAuthStateContainer;
}
namespace Game::World {
class EntitySpawnEventArgs;
}

namespace Game::Multiplayer {

// The multiplayer scene set's join handler: finds the match id, starts the session (one
// fresh bootstrapper per attempt, ServerRetryIntervals apart), prepares the local character
// on a client or host, and reports each step as JoinGameWorldStateEventArgs.
//   state: the current session's runner (compared only) and handle;
//   rules: a join first ends the session of the previous one (reason 0) without a reload;
//          a join that fails or is cancelled after its session started ends that session;
//          a failed join of a given match drops JoinGivenMatch from the loading context.
// When the current session reports Disconnected: a client reloads with the same context,
// except while it is stopping or when its student's newer connection replaced it (reason
// 4: the load ends in Error 3054, so two devices never oust each other in turn); a
// dedicated server quits with code 1 for its service manager to restart it (0 when the stop
// was asked for).
class MultiplayerGameStarter final
    : public Platform::Bus::IAsyncRequestHandler<Game::Startup::JoinGameWorldRequestInput,
                                                 Game::Startup::JoinGameWorldRequestOutput>,
      public Platform::Di::IDisposable {
public:
    static constexpr const char* InvalidMatchIdMessage = "Invalid match id";

    explicit MultiplayerGameStarter(Platform::Di::IObjectResolver& resolver);
    ~MultiplayerGameStarter() override;

    Platform::Async::Task<Game::Startup::JoinGameWorldRequestOutput> InvokeAsync(
        Game::Startup::JoinGameWorldRequestInput request, Platform::Async::CancellationToken cancellation) override;
    void Dispose() override;

    // The running session joined last; none before, and once it ended.
    Platform::Net::NetworkRunner* CurrentRunner() const { return _session.Get(); }

private:
    using PrepareHandler =
        Base::Requests::IRegisterableAsyncAllRequestsHandler<Game::Startup::PrepareLocalPlayerRequestInput,
                                                             Game::Startup::PrepareLocalPlayerRequestOutput>;
    using Output = Game::Startup::JoinGameWorldRequestOutput;

    Platform::Async::Task<MultiplayerOperationResult<Platform::Net::NetworkRunner*>> StartNetworkSessionAsync(
        std::string matchId, Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<Output> JoinAsync(Game::Startup::JoinGameWorldRequestInput request,
                                            Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<std::optional<Output>> PrepareLocalCharacterAsync(
        Platform::Async::CancellationToken cancellation);
    void PublishState(JoinGameWorldState state, std::string matchId = {});
    Platform::Async::Task<void> PublishStateAsync(JoinGameWorldState state, std::string matchId,
                                                  Platform::Async::CancellationToken cancellation);
    // Ends the current session as this program's own decision: no reload follows.
    void ShutDownCurrentSession(const std::string& why);
    void DropGivenMatch();
    void OnConnectionStatus(const ConnectionStatusEventArgs& args);
    bool IsStopping() const;
    int MaxMatchIdLength() const;

    Platform::Di::IObjectResolver* _resolver;
    std::shared_ptr<IGameServicesService> _gameServices;
    std::shared_ptr<IMultiplayerApplicationSettingsService> _settings;
    std::shared_ptr<Game::Auth::IGameAuthStateContainer> _authState;
    std::shared_ptr<Platform::Bus::IAsyncPublisher<Game::Startup::RestartGameWithStudentRequestEventArgs>> _restart;
    std::shared_ptr<Platform::Bus::IAsyncPublisher<JoinGameWorldStateEventArgs>> _statePublisher;
    std::shared_ptr<PrepareHandler> _prepareLocalPlayer;
    std::shared_ptr<Game::Startup::IGameLoadingContextService> _loadingContext;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<const GameServerRetryConfig> _retryConfig;
    std::shared_ptr<const struct MultiplayerConfigurations> _configurations;
    Platform::Bus::SubscriptionBag _subscriptions;
    // The session joined last: its runner only compared (it goes with its bootstrapper).
    Platform::Net::NetworkRunner* _currentRunner = nullptr;
    Platform::Net::NetworkRunnerHandle _session;
    // The local character of the session, as its spawn announced it.
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _localCharacter;
};

}  // namespace Game::Multiplayer
