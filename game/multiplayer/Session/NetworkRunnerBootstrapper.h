#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Net/INetworkObjectProvider.h"
#include "Platform/Net/ITransport.h"
#include "game/multiplayer/api/ConnectionStatusEventArgs.h"
#include "game/multiplayer/api/IMultiplayerApplicationSettingsService.h"
#include "game/multiplayer/api/IMultiplayerNetworkRunner.h"
#include "game/multiplayer/api/IMultiplayerPlayerSpawner.h"
#include "game/multiplayer/api/INetworkRunnerBootstrapper.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Platform::Net {
class IPlayerAdmission;
class ISessionLocator;
}  // namespace Platform::Net
namespace Platform::Services {
class IJoinTickets;
}

namespace Game::Multiplayer {

// One session start attempt, on the object that carries its runner (MultiplayerNetworkRunner).
// It starts the session the selected configuration describes: a client first takes a join
// ticket for the session's name and dials the session by that name (never an address); a
// server or host admits players by their tickets and lists its session by name. On a client
// or host it waits for the local character and tower base of this session, then announces
// NetworkRunnerReadyEventArgs. It destroys its object when its own session reports
// Disconnected (no other's), and not while its start still runs: that start then fails.
class NetworkRunnerBootstrapper final : public Game::World::CompositeSubscriberComponent,
                                        public INetworkRunnerBootstrapper {
public:
    static constexpr const char* ServerMatchNamePrefix = "mm-";

    // Makes each session's transport; none: the runner's UDP. Set by the template.
    std::function<std::unique_ptr<Platform::Net::ITransport>()> transportFactory;
    // Registers the session's networked types with each attempt's runner before it starts:
    // every peer registers the same ones. Set by the template.
    std::function<void(Platform::Net::NetworkRunner&)> registerNetworkTypes;

    Platform::Async::Task<MultiplayerOperationResult<Platform::Net::NetworkRunner*>> BootstrapNetworkRunnerAsync(
        std::string matchId, Platform::Async::CancellationToken cancellation) override;
    void DestroyBootstrapper() override;

    // The session name a start of this configuration uses for the match.
    static std::string SessionNameFor(const MultiplayerBuildConfiguration& configuration,
                                      const MultiplayerBuildConfiguration& dedicatedServer, const std::string& matchId);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    using Result = MultiplayerOperationResult<Platform::Net::NetworkRunner*>;
    void OnConnectionStatus(const ConnectionStatusEventArgs& args);
    Platform::Async::Task<Result> Bootstrap(std::string matchId, Platform::Async::CancellationToken cancellation);

    IMultiplayerNetworkRunner* _networkRunner = nullptr;
    std::shared_ptr<IMultiplayerPlayerSpawner> _spawner;
    std::shared_ptr<IMultiplayerApplicationSettingsService> _settings;
    std::shared_ptr<Platform::Bus::IPublisher<NetworkRunnerReadyEventArgs>> _readyPublisher;
    std::shared_ptr<ILocalClientJoinWorldProvider> _localJoin;
    std::shared_ptr<Platform::Net::INetworkObjectProvider> _objectProvider;
    std::shared_ptr<Platform::Net::IPlayerAdmission> _admission;
    std::shared_ptr<Platform::Net::ISessionLocator> _locator;
    std::shared_ptr<Platform::Services::IJoinTickets> _joinTickets;
    // Cancelled when this attempt's own session reports Disconnected during its start.
    Platform::Async::CancellationTokenSource _sessionEnded;
    bool _bootstrapping = false;
    bool _destroyed = false;
};

}  // namespace Game::Multiplayer
