#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Net/INetworkRunnerCallbacks.h"
#include "Platform/Net/IPlayerAdmission.h"
#include "Platform/Net/ISessionLocator.h"
#include "Platform/Net/ITransport.h"
#include "Platform/Net/NetworkCatchUp.h"
#include "Platform/Net/NetworkEnums.h"
#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/NetworkRunnerHandle.h"
#include "Platform/Net/NetworkSceneObject.h"
#include "Platform/Net/NetworkSettings.h"
#include "Platform/Net/NetworkStatistics.h"
#include "Platform/Net/PlayerRef.h"
#include "Platform/Net/SendResult.h"
#include "Platform/Net/StartGameArgs.h"

namespace Platform::Net {

class INetworkObjectProvider;
class ByteReader;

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
    // Borrowed; what a server asks before it admits a player (its hello's ticket). None:
    // every hello that passes the checks is admitted, bound to no identity.
    void SetPlayerAdmission(IPlayerAdmission* admission) { _admission = admission; }
    // Borrowed, for the whole session. Set: a server or host with a session name lists it
    // as it starts (a name another live session has refuses the start with ServerInRoom),
    // again as its players change, and withdraws it as it ends; a client with a session
    // name and no address dials the session found under that name in its lobby (none:
    // GameNotFound).
    void SetSessionLocator(ISessionLocator* locator) { _locator = locator; }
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
    // The identity an admitted player's connection is bound to (the server), or this
    // client's own; none for an unknown player or one admitted without an admission.
    std::optional<PlayerIdentity> GetPlayerIdentity(PlayerRef player) const;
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

    // ---- interest (NetworkInterest.cpp) ----
    // A player holds an interest-managed object while it lies in one of the player's
    // areas, the player is marked always interested in it, the player holds its input
    // authority, or it is the player's object; a global object is always held. Only a
    // holder's peer gets the object's changes, calls and data; a peer gaining it gets it
    // whole (every property, then its behaviours' catch-up) and an enter notice; one
    // losing it gets an exit notice and keeps a frozen copy. Decided on the server after
    // each tick's updates, from the positions and areas of that tick.
    //
    // A sphere of interest until the player's areas are cleared (a character clears and
    // adds its own every tick). False (logged) off a server, for a player not in the
    // session, for a centre or a radius that is not finite or a negative radius, and past
    // MaxAreasOfInterestPerPlayer.
    bool AddPlayerAreaOfInterest(PlayerRef player, Engine::Vector3 centre, float radius);
    void ClearPlayerAreaOfInterest(PlayerRef player);
    // The interest-managed objects the player would hold now (areas, marks and its own).
    int AreaOfInterestObjectCount(PlayerRef player) const;
    // Server: whether the player holds the object now (as of the last tick's decision).
    bool IsPlayerInterested(PlayerRef player, const NetworkObject& object) const;
    // Server: the player gets the object wherever it is, until the mark is cleared, the
    // object despawns or the player leaves.
    void SetPlayerAlwaysInterested(PlayerRef player, NetworkObject& object, bool alwaysInterested);
    // The player's own object (its character), told to every peer; none clears it.
    // Refused (logged) off a server.
    void SetPlayerObject(PlayerRef player, NetworkObject* object);
    NetworkObject* GetPlayerObject(PlayerRef player) const;
    // Server: reliable data about an object, to every peer holding it (and the host's own
    // player when it holds it); at most MaxReliablePayloadBytes.
    SendResult SendReliableDataToHolders(NetworkObject& object, ReliableKey key, std::span<const std::uint8_t> data);

    // ---- scene objects (NetworkSceneObjects.cpp) ----
    // Registers the networked objects of one scene, in their scene order: each gets the
    // id SceneObjectId(scenePath, place) on every peer, no input authority, and is global.
    // Before the start they wait for it; a client registering them asks the server for
    // their whole state and catch-up. At shutdown each goes to the provider's
    // DestroySceneObject, which may keep it for the next session. False (logged) for an
    // empty or already registered path, too many objects, an unknown type or an id taken
    // by another path, or after the session ended.
    bool RegisterSceneObjects(std::string scenePath, std::vector<NetworkSceneObject> objects);
    NetworkObject* FindSceneObject(std::string_view scenePath, int place) const;
    std::vector<NetworkObject*> SceneObjects(std::string_view scenePath) const;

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
    void Admit(Connection& connection, std::optional<PlayerIdentity> identity = std::nullopt);
    void RefuseConnection(Connection& connection, SessionShutdownReason reason, const std::string& why = {});
    bool OnPeerConnected(const TransportEvent& event);
    void OnAdmissionAnswer(PeerId peer, std::uint64_t redemption, std::optional<PlayerAdmissionResult> answer,
                           std::string failure);
    void FinishAdmission(Connection& connection, std::optional<PlayerIdentity> identity);
    void DropSilentPeers();
    static Async::Task<void> RedeemTicket(std::weak_ptr<bool> alive, NetworkRunner* runner, PeerId peer,
                                          std::uint64_t redemption, IPlayerAdmission* admission,
                                          PlayerAdmissionRequest request, Async::CancellationToken cancellation);
    void OnPeerGone(PeerId peer);
    void FinishStart(StartGameResult result);
    void FailStart(SessionShutdownReason reason, std::string message, bool connectFailed);
    void EndSession(SessionShutdownReason reason, bool tellPeers);
    void CloseTransport();
    void AbandonStart();
    SessionListing Listing() const;
    void Relist();
    void Withdraw();
    // The round-trip time and loss the tick's statistics carry.
    void SampleConnectionQuality(NetworkStatistics& statistics) const;

    bool TrySpawnPending(PendingSpawn& pending);
    void RetryPendingSpawns();
    void RetryHeldMessages();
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

    // Interest and scene objects (NetworkInterest.cpp, NetworkSceneObjects.cpp).
    struct InterestBook;
    struct SceneObjectBook;
    bool Holds(PlayerRef player, const NetworkObject& object) const;
    bool IsInLocalInterest(const NetworkObject& object) const;
    void SendToHolders(const NetworkObject& object, Channel channel, const std::vector<std::uint8_t>& bytes,
                       PeerId except = 0);
    std::vector<PlayerRef> InterestPlayers() const;
    void UpdateInterest();
    void DecideSpawnInterest(NetworkObject& object);
    void RaiseSpawnInterest(NetworkObject& object);
    void SendHeldObjectsToJoiner(PeerId peer, PlayerRef player);
    void GiveWhole(NetworkObject& object, PeerId peer, PlayerRef player, bool sendProperties);
    std::vector<std::pair<PeerId, PlayerRef>> AdmittedPeers() const;
    PeerId PeerOf(PlayerRef player) const;
    void ForgetPlayerInterest(PlayerRef player);
    void ForgetObjectInterest(std::uint32_t id);
    bool ApplyInterestMessage(std::uint8_t type, ByteReader& reader);
    SendResult SendCatchUpRpc(NetworkCatchUp& catchUp, std::string_view call, std::span<const std::uint8_t> args);
    SendResult SendCatchUpData(NetworkCatchUp& catchUp, ReliableKey key, std::span<const std::uint8_t> data);
    bool PlaceSceneObjects(const std::string& scenePath, std::vector<NetworkSceneObject> objects);
    void PlacePendingSceneObjects();
    void OnSceneObjectsFromClient(PeerId peer, PlayerRef player, std::span<const std::uint8_t> bytes);
    void ReleaseSceneObject(NetworkObject& object);

    friend class NetworkObject;
    friend class NetworkCatchUp;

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
    // A client's messages about objects whose spawn the provider asked to retry: each
    // object's in the order they came, the rest of the session going on meanwhile.
    struct HeldMessage {
        std::uint32_t Object = 0;
        std::vector<std::uint8_t> Bytes;
    };
    std::deque<HeldMessage> _held;
    std::set<std::uint32_t> _waitingSpawns;
    std::shared_ptr<StartState> _start;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // The session's identity for handles; replaced when a session ends.
    std::shared_ptr<NetworkRunner*> _session = std::make_shared<NetworkRunner*>(this);
    std::vector<std::uint8_t> _connectionToken;
    std::unique_ptr<class RefusalLog> _refusals;
    IPlayerAdmission* _admission = nullptr;
    ISessionLocator* _locator = nullptr;
    // The session is in the locator's list, at this address.
    bool _listed = false;
    std::string _listedAddress;
    std::string _sessionName, _lobbyName;
    std::unique_ptr<struct HandshakeState> _handshakes;
    std::unique_ptr<InterestBook> _interest;
    std::unique_ptr<SceneObjectBook> _scenes;
};

}  // namespace Platform::Net
