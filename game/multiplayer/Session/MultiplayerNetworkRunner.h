#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Net/INetworkRunnerCallbacks.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/api/ConnectionStatusEventArgs.h"
#include "game/multiplayer/api/IMultiplayerNetworkRunner.h"
#include "game/multiplayer/api/IMultiplayerPlayerSpawner.h"
#include "game/multiplayer/api/NetworkPlayerDataSentEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Auth {
struct GameAuthStateChangeEventArgs;
}

namespace Game::Multiplayer {

// What a start attempt's session reports, on the attempt's object: one connection status
// with its event, joins and leaves handed to the player spawner, and on the server the
// players' ids for a matchmaker backfill.
//   inputs: the runner's call-backs, sign-out, every frame (the pending players);
//   state:  the runner (owned: each attempt has its own), the player id map, the pending
//           players, the last status (None at each attempt);
//   output: ConnectionStatusEventArgs on each change, the backfill events.
// A server's id map takes each player's id from its checked connection, never from what a
// client says of itself. A player's identity announcement reaches its character on the
// server, which takes only its display name (the ids are the connection's); a client's
// copy gets the values with the character's state.
class MultiplayerNetworkRunner final : public Game::World::CompositeSubscriberComponent,
                                       public Platform::Net::INetworkRunnerCallbacks,
                                       public IMultiplayerNetworkRunner {
public:
    static constexpr double UserIdPublishInterval = 10.0;
    static constexpr const char* LogPrefix = "OnPlayerDataReceived";

    Platform::Net::NetworkRunner& NetworkRunner() override;
    // Provides input and registers the call-backs; always success.
    Platform::Async::Task<MultiplayerOperationResult<bool>> InitializeAsync(
        Platform::Async::CancellationToken lifetimeCancellation) override;

    ConnectionStatus Status() const { return _status; }
    const std::map<Platform::Net::PlayerRef, std::string>& PlayerIds() const { return _playerIds; }
    const std::vector<Platform::Net::PlayerRef>& PendingPlayers() const { return _pendingPlayers; }

    void OnPlayerJoined(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player) override;
    void OnPlayerLeft(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player) override;
    void OnConnectRequest(Platform::Net::NetworkRunner& runner, Platform::Net::NetworkConnectRequest& request) override;
    void OnConnectFailed(Platform::Net::NetworkRunner& runner, Platform::Net::SessionShutdownReason reason) override;
    void OnDisconnectedFromServer(Platform::Net::NetworkRunner& runner,
                                  Platform::Net::SessionShutdownReason reason) override;
    void OnShutdown(Platform::Net::NetworkRunner& runner, Platform::Net::SessionShutdownReason reason) override;
    // A player's identity announcement, as every peer's bus hears it.
    void OnPlayerDataReceived(const NetworkPlayerDataSentEventArgs& data);
    // What a running session's peer does with an announcement: files the player's id (a
    // present player's; a server keeps a checked connection's id) and, on the server,
    // gives it to the player's character.
    static void ApplyPlayerData(Platform::Net::NetworkRunner& runner,
                                std::map<Platform::Net::PlayerRef, std::string>& playerIds,
                                const NetworkPlayerDataSentEventArgs& data);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetStatus(ConnectionStatus status, std::string message,
                   std::optional<Platform::Net::SessionShutdownReason> reason = std::nullopt);
    // Asks a running session to end with reason 11; a shutdown already under way keeps its own.
    void LeaveSession();
    void AddPendingPlayersToBackfill();
    static Platform::Async::Task<void> PublishUserIdsPeriodically(MultiplayerNetworkRunner* self,
                                                                  Platform::Async::CancellationToken lifetime);

    std::unique_ptr<Platform::Net::NetworkRunner> _runner;
    std::shared_ptr<IMultiplayerPlayerSpawner> _spawner;
    std::shared_ptr<Platform::Bus::IAsyncPublisher<ConnectionStatusEventArgs>> _statusPublisher;
    std::shared_ptr<Platform::Bus::IPublisher<NetworkPlayerLeftEventArgs>> _leftPublisher;
    std::shared_ptr<Platform::Bus::IPublisher<PendingNetworkPlayerAddedEventArgs>> _pendingPublisher;
    std::shared_ptr<Platform::Bus::IPublisher<UpdateBackfillEventArgs>> _backfillPublisher;
    std::map<Platform::Net::PlayerRef, std::string> _playerIds;
    std::vector<Platform::Net::PlayerRef> _pendingPlayers;
    ConnectionStatus _status = ConnectionStatus::None;
    bool _registered = false;
    // The runner is ending the session with its own reason.
    bool _shutdownUnderWay = false;
};

}  // namespace Game::Multiplayer
