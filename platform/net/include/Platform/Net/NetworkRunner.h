#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Net/INetworkRunnerCallbacks.h"
#include "Platform/Net/ITransport.h"
#include "Platform/Net/NetworkEnums.h"
#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/NetworkRunnerHandle.h"
#include "Platform/Net/NetworkSettings.h"
#include "Platform/Net/NetworkStatistics.h"
#include "Platform/Net/PlayerRef.h"
#include "Platform/Net/SendResult.h"
#include "Platform/Net/StartGameArgs.h"

namespace Platform::Net {

class INetworkObjectProvider;

// One session: its transport, players, objects and ticks. It ticks on the engine's frame
// loop (the current PlayerLoop when Start is called), services the transport there, and
// raises every call-back on the main thread.
class NetworkRunner {
public:
    explicit NetworkRunner(NetworkSettings settings = {});
    ~NetworkRunner();
    NetworkRunner(const NetworkRunner&) = delete;
    NetworkRunner& operator=(const NetworkRunner&) = delete;

    // Borrowed; the caller keeps each target alive while it is added.
    void AddCallbacks(INetworkRunnerCallbacks* callbacks);
    void RemoveCallbacks(INetworkRunnerCallbacks* callbacks);
    // Borrowed; none: every object is acquired at once with no instance behind it.
    void SetObjectProvider(INetworkObjectProvider* provider) { _provider = provider; }
    // Every peer registers the same types, before it starts.
    void RegisterObjectType(NetworkObjectTypeInfo type);

    // Starts the session. A refused or failed start answers with its reason and raises
    // no shutdown call-back; one that outlasts ConnectTimeoutDuration throws
    // StartGameTimeoutException, a cancelled one OperationCanceledException.
    Async::Task<StartGameResult> Start(StartGameArgs args, Async::CancellationToken cancellation = {});
    // Ends a running session: peers hear `reason` (clients of a closing server hear
    // GameClosed), pending spawns fail, and the shutdown call-back reports `reason`.
    void Shutdown(SessionShutdownReason reason = SessionShutdownReason::Ok);

    bool IsRunning() const { return _state == State::Running; }
    // A handle of this session that answers as no runner once it ended.
    NetworkRunnerHandle Handle() const { return NetworkRunnerHandle(_session); }
    bool IsStarting() const { return _state == State::Starting; }
    GameMode Mode() const { return _mode; }
    // A server, a host or a single-player session, while it starts or runs.
    bool IsServer() const {
        return IsActive() && (_mode == GameMode::Server || _mode == GameMode::Host || _mode == GameMode::Single);
    }
    // A pure client only, while it starts or runs.
    bool IsClient() const { return IsActive() && _mode == GameMode::Client; }
    // No tick is ever simulated twice here.
    bool IsResimulation() const { return false; }
    PlayerRef LocalPlayer() const { return _localPlayer; }
    std::vector<PlayerRef> ActivePlayers() const;
    int Tick() const { return _tick; }
    double DeltaTime() const { return 1.0 / _settings.TickRate; }
    // The port a server listens on.
    std::uint16_t Port() const;
    const NetworkSettings& Settings() const { return _settings; }
    // Since the session started, and for the last tick alone.
    const NetworkStatistics& Statistics() const { return _statistics; }
    const NetworkStatistics& LastTickStatistics() const { return _lastTickStatistics; }
    // Seconds: on a server a player's connection (its own player's, on a host, is 0), on a
    // client its server's, asked for its own player; 0 for a player not connected here.
    double GetPlayerRtt(PlayerRef player) const;
    // The share (0 to 1) of datagrams lost on the same connection.
    double GetPlayerPacketLoss(PlayerRef player) const;

    NetworkObject* FindObject(std::uint32_t id) const;
    // Server only. The hook runs before the object spawns: what it writes is what every
    // peer's first tick sees. Fails with NetworkSpawnException when the provider refuses
    // or the runner shuts down first.
    Async::Task<NetworkObject*> Spawn(std::string typeName, PlayerRef inputAuthority = {},
                                      std::function<void(NetworkObject&)> beforeSpawn = {},
                                      Async::CancellationToken cancellation = {});
    // Server only; false (logged) elsewhere or for an object not spawned.
    bool Despawn(NetworkObject& object);

    // The input authority's input of this tick (server); none when it did not arrive.
    std::optional<std::vector<std::uint8_t>> InputOf(PlayerRef player) const;

    // Sends a declared remote call of the object with its encoded arguments; `target` is
    // the player of a call targeted at one. Refused (logged) past MaxRpcBytes encoded,
    // without the declared source authority, or addressed to the sender's own player.
    SendResult Rpc(NetworkObject& object, std::string_view call, std::span<const std::uint8_t> args,
                   PlayerRef target = {});
    // Reliable, ordered data under a key, to the server or to one player (relayed by the
    // server, which names the true sender); at most MaxReliablePayloadBytes.
    SendResult SendReliableDataToServer(ReliableKey key, std::span<const std::uint8_t> data);
    SendResult SendReliableDataToPlayer(PlayerRef player, ReliableKey key, std::span<const std::uint8_t> data);

private:
    enum class State { Idle, Starting, Running, Ended };
    bool IsActive() const { return _state == State::Starting || _state == State::Running; }
    struct StartState;
    struct Connection;
    struct PendingSpawn;
    struct Held;

    bool RunFrame();
    void RunTick();
    void Render();
    void ServiceTransport();
    void OnTransportEvent(TransportEvent& event);
    void OnServerMessage(Connection& connection, std::span<const std::uint8_t> bytes);
    void OnClientMessage(std::span<const std::uint8_t> bytes);
    bool ApplyClientMessage(std::span<const std::uint8_t> bytes);
    void OnHello(Connection& connection, std::span<const std::uint8_t> bytes);
    void Admit(Connection& connection);
    void RefuseConnection(Connection& connection, SessionShutdownReason reason);
    void OnPeerGone(PeerId peer);
    void FinishStart(StartGameResult result);
    void FailStart(SessionShutdownReason reason, std::string message, bool connectFailed);
    void EndSession(SessionShutdownReason reason, bool tellPeers);
    void CloseTransport();
    // The round-trip time and loss the tick's statistics carry.
    void SampleConnectionQuality(NetworkStatistics& statistics) const;

    bool TrySpawnPending(PendingSpawn& pending);
    void RetryPendingSpawns();
    void CompleteSpawn(NetworkObject& object);
    std::vector<std::uint8_t> EncodeSpawn(const NetworkObject& object) const;
    void SendChangedProperties();
    void ReleaseAllObjects();

    void OnRpcFromClient(Connection& connection, std::span<const std::uint8_t> bytes);
    void OnDataFromClient(Connection& connection, std::span<const std::uint8_t> bytes);
    void InvokeRpc(NetworkObject& object, int number, PlayerRef source, bool local, std::span<const std::uint8_t> args);
    void DeliverData(PlayerRef source, ReliableKey key, std::span<const std::uint8_t> data);
    void RefuseFromPeer(const Connection& connection, const std::string& kind, const std::string& line);
    void DropBackloggedPeers();
    Connection* ConnectionOf(PlayerRef player);

    void SendTo(PeerId peer, Channel channel, const std::vector<std::uint8_t>& bytes);
    void SendToAll(Channel channel, const std::vector<std::uint8_t>& bytes, PeerId except = 0);

    template <typename Call>
    void Raise(Call call);

    friend class NetworkObject;

    NetworkSettings _settings;
    State _state = State::Idle;
    GameMode _mode = GameMode::Single;
    int _maxPlayers = 0;
    std::unique_ptr<ITransport> _transport;
    PeerId _serverPeer = 0;  // a client's connection
    PlayerRef _localPlayer;
    std::uint32_t _nextPlayer = 1;
    std::uint32_t _nextObject = 1;
    int _tick = 0;
    int _startGeneration = 0;
    NetworkStatistics _statistics, _lastTickStatistics, _tickStart;
    double _lastTime = 0, _accumulator = 0;
    std::vector<INetworkRunnerCallbacks*> _callbacks;
    INetworkObjectProvider* _provider = nullptr;
    std::map<std::string, std::unique_ptr<NetworkObjectTypeInfo>> _types;
    std::map<std::uint32_t, std::unique_ptr<NetworkObject>> _objects;
    // Despawned this frame; freed at the next.
    std::vector<std::unique_ptr<NetworkObject>> _despawned;
    std::map<PeerId, std::unique_ptr<Connection>> _connections;
    std::vector<PlayerRef> _players;  // in join order
    std::map<PlayerRef, std::vector<std::uint8_t>> _inputs;
    std::deque<std::unique_ptr<PendingSpawn>> _pendingSpawns;
    // A client's messages held behind a spawn the provider asked to retry, in order.
    std::deque<std::vector<std::uint8_t>> _held;
    std::shared_ptr<StartState> _start;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // The session's identity for handles; replaced when a session ends.
    std::shared_ptr<NetworkRunner*> _session = std::make_shared<NetworkRunner*>(this);
    std::vector<std::uint8_t> _connectionToken;
    std::unique_ptr<class RefusalLog> _refusals;
};

}  // namespace Platform::Net
