/*
 * Runs one networked session as server, host, client or single player, from its start to its
 * shutdown. Start registers a frame action; each frame turns elapsed time into fixed ticks, and a
 * tick services the transport, lets objects update, then sends changed properties and interest
 * changes before Render reports differences. Incoming messages go to OnServerMessage or
 * OnClientMessage depending on the role, and the server checks a client's calls and data before
 * relaying them under the connection's own player. Call-backs may despawn objects or end the
 * session at almost any step, so code after them looks objects up again by id and rechecks the
 * state.
 */
#include "Platform/Net/NetworkRunner.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Handshakes.h"
#include "InterestBook.h"
#include "Messages.h"
#include "NetworkRunnerDetail.h"
#include "PeerBudget.h"
#include "Platform/Async/IFrameClock.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/EnetTransport.h"
#include "Platform/Net/INetworkObjectProvider.h"

namespace Platform::Net {

using Messages::Type;

namespace {

// The first byte is the type, which both receiving sides read before choosing how to decode the
// rest. Without a fill function the message is that byte alone.
std::vector<std::uint8_t> Message(Type type, const std::function<void(ByteWriter&)>& fill = {}) {
    ByteWriter writer;
    writer.U8(static_cast<std::uint8_t>(type));
    if (fill) fill(writer);
    return writer.Take();
}

std::string ReasonText(SessionShutdownReason reason) { return std::to_string(static_cast<int>(reason)); }

// Unscaled time keeps ticks and the connect deadline running at real speed when the game is paused
// or slowed down.
double Now() { return Async::PlayerLoop::Require().Clock().UnscaledTime(); }

}  // namespace

// The answer a start is waiting for, shared with the start's coroutine so that it can
// read it after the runner is gone.
struct NetworkRunner::StartState {
    Async::TaskCompletionSource<void> Done;
    StartGameResult Result;
    // This flag and the next are set before the task completes and choose the exception that Start
    // throws; with both false, Start returns the result.
    bool TimedOut = false;
    bool Canceled = false;
    // In seconds on the clock that Now reads, not a duration.
    double Deadline = 0;
    Async::CancellationToken Cancellation;
};

// A spawn that has been asked for and not yet settled. It owns the object, whose id is already
// taken, until TrySpawnPending moves it into the table; a retry therefore works on the same object
// and id.
struct NetworkRunner::PendingSpawn {
    std::unique_ptr<NetworkObject> Object;
    std::function<void(NetworkObject&)> BeforeSpawn;
    Async::TaskCompletionSource<NetworkObject*> Done;
    Async::CancellationToken Cancellation;
};

NetworkRunner::NetworkRunner(NetworkSettings settings)
    : _settings(std::move(settings)),
      _refusals(std::make_unique<RefusalLog>()),
      _handshakes(std::make_unique<HandshakeState>()),
      _interest(std::make_unique<InterestBook>()),
      _scenes(std::make_unique<SceneObjectBook>()) {}

NetworkRunner::~NetworkRunner() {
    *_alive = false;
    *_session = nullptr;
    // A start still waiting gets an answer here, since otherwise its coroutine would never resume.
    // It reads that answer from the shared StartState and not from the runner.
    if (_state == State::Starting)
        FailStart(SessionShutdownReason::OperationCanceled, "The runner was destroyed", false);
    if (_state == State::Running) EndSession(SessionShutdownReason::Ok, true);
    // After EndSession this list is already empty, as are the object table and the transport
    // pointer, so these last steps matter for a runner that was not running.
    for (auto& pending : _pendingSpawns) {
        pending->Done.TrySetException(
            std::make_exception_ptr(NetworkSpawnException("The runner shut down before the object spawned")));
    }
    _pendingSpawns.clear();
    ReleaseAllObjects();
    CloseTransport();
}

void NetworkRunner::AddCallbacks(INetworkRunnerCallbacks* callbacks) {
    // Adding the same pointer twice keeps one entry, so an event is not reported twice to it. The
    // pointers are not owned: whoever registers one must remove it before destroying the object
    // behind it.
    if (std::find(_callbacks.begin(), _callbacks.end(), callbacks) == _callbacks.end()) _callbacks.push_back(callbacks);
}

void NetworkRunner::RemoveCallbacks(INetworkRunnerCallbacks* callbacks) { std::erase(_callbacks, callbacks); }

void NetworkRunner::RegisterObjectType(NetworkObjectTypeInfo type) {
    std::string name = type.Name;
    _types[name] = std::make_unique<NetworkObjectTypeInfo>(std::move(type));
}

std::vector<PlayerRef> NetworkRunner::ActivePlayers() const { return _players; }

std::uint16_t NetworkRunner::Port() const { return _transport ? _transport->LocalPort() : 0; }

NetworkObject* NetworkRunner::FindObject(std::uint32_t id) const {
    auto found = _objects.find(id);
    // An object can be in the table without being spawned, between its insertion and
    // CompleteSpawn; it is reported as missing until then.
    return found == _objects.end() || !found->second->IsSpawned() ? nullptr : found->second.get();
}

std::optional<std::vector<std::uint8_t>> NetworkRunner::InputOf(PlayerRef player) const {
    auto found = _inputs.find(player);
    // Inputs are cleared at the end of each tick, so no value means that none arrived for this
    // tick, not that the player is unknown.
    if (found == _inputs.end()) return std::nullopt;
    return found->second;
}

// ---- start and shutdown ----

Async::Task<StartGameResult> NetworkRunner::Start(StartGameArgs args, Async::CancellationToken cancellation) {
    if (_state == State::Starting || _state == State::Running) {
        co_return StartGameResult{false, SessionShutdownReason::AlreadyRunning, "The runner is already running"};
    }
    // Ended is final, whereas a start that fails goes back to Idle and may be tried again on the
    // same runner.
    if (_state == State::Ended) {
        co_return StartGameResult{false, SessionShutdownReason::AlreadyRunning, "A runner runs one session"};
    }
    // The numeric bounds catch values cast from outside the enumeration; the two named modes lie
    // inside them and have to be turned away on their own.
    if (args.Mode == GameMode::Shared || args.Mode == GameMode::AutoHostOrClient || static_cast<int>(args.Mode) < 1 ||
        static_cast<int>(args.Mode) > 6) {
        co_return StartGameResult{false, SessionShutdownReason::InvalidArguments,
                                  "Game mode " + std::to_string(static_cast<int>(args.Mode)) + " is not served"};
    }
    if (args.MaxPlayers < 1) {
        co_return StartGameResult{false, SessionShutdownReason::InvalidArguments, "MaxPlayers must be positive"};
    }
    // Checked before any member changes, so a start cancelled beforehand leaves the runner as it
    // was.
    cancellation.ThrowIfCancellationRequested();

    _mode = args.Mode;
    _maxPlayers = args.MaxPlayers;
    _connectionToken = args.ConnectionToken;
    _sessionName = args.SessionName;
    _lobbyName = args.LobbyName;
    _state = State::Starting;
    // Without this, the first frame would count all the time since the last measurement as elapsed
    // and run a batch of ticks.
    _lastTime = Now();
    // One frame action per start: one left from a failed start ends itself.
    std::weak_ptr<bool> alive = _alive;
    // If start 1 fails and start 2 follows, the generation becomes 2; the action of start 1 still
    // holds 1, sees the difference and returns false, so two actions do not both run frames. The
    // weak pointer is tested first because the runner's members cannot be read once it is
    // destroyed.
    int generation = ++_startGeneration;
    Async::PlayerLoop::Require().AddAction(Async::PlayerLoopTiming::Update, [this, alive, generation] {
        if (alive.expired() || generation != _startGeneration) return false;
        return RunFrame();
    });

    // The lookup is for a client that knows a session name but no address; an address given by the
    // caller wins and skips it.
    if (_mode == GameMode::Client && args.Address.empty() && _locator && !_sessionName.empty()) {
        std::optional<SessionLocation> location;
        std::string failure;
        try {
            auto locate = _locator->LocateAsync(_lobbyName, _sessionName, cancellation);
            location = co_await locate;
        } catch (const Async::OperationCanceledException&) {
            // The runner may have been destroyed or restarted during the wait, so its members are
            // touched only after both tests pass.
            if (!alive.expired() && generation == _startGeneration) AbandonStart();
            throw;
        } catch (const std::exception& error) {
            // The text is kept and handled below, after the check that the runner still exists and
            // is still starting this session.
            failure = error.what();
        }
        // The order matters: expired comes first, and short-circuiting keeps the other two tests
        // from reading a runner that is gone. The state test catches a Shutdown that came in
        // during the wait.
        if (alive.expired() || generation != _startGeneration || _state != State::Starting) {
            co_return StartGameResult{false, SessionShutdownReason::OperationCanceled, "Shut down while starting"};
        }
        if (!failure.empty()) {
            AbandonStart();
            co_return StartGameResult{false, SessionShutdownReason::Error,
                                      "The session could not be looked up: " + failure};
        }
        if (!location) {
            AbandonStart();
            co_return StartGameResult{false, SessionShutdownReason::GameNotFound,
                                      "No session named \"" + _sessionName + "\" runs in lobby \"" + _lobbyName + "\""};
        }
        args.Address = location->Address;
        args.Port = location->Port;
    }
    if (_mode != GameMode::Single) {
        if (args.TransportFactory) {
            _transport = args.TransportFactory();
        } else {
            // Settings are copied so that an address given for this start does not stay in the
            // runner's own settings.
            NetworkSettings udp = _settings;
            if (!args.Address.empty()) udp.Address = args.Address;
            _transport = std::make_unique<EnetTransport>(udp);
        }
    }
    if (_mode == GameMode::Client) {
        _serverPeer = _transport->Connect(args.Address, args.Port, Messages::ProtocolVersion);
        // Peer 0 means no connection. State and mode go back to their idle values so that another
        // Start is accepted.
        if (_serverPeer == 0) {
            CloseTransport();
            _state = State::Idle;
            _mode = GameMode::Single;
            co_return StartGameResult{false, SessionShutdownReason::ConnectionRefused,
                                      "The server could not be dialled"};
        }
        // The coroutine keeps its own share of this state, so the answer outlives both the _start
        // member and the runner.
        auto state = std::make_shared<StartState>();
        state->Deadline = Now() + _settings.ConnectTimeoutDuration;
        state->Cancellation = cancellation;
        _start = state;
        Async::Task<void> wait = state->Done.GetTask();
        // The wait ends on a Welcome, a refusal, a closed connection, the deadline, a cancellation
        // or a shutdown. The runner may be gone by then, so from here on only the local state is
        // read and no member.
        co_await wait;
        if (state->Canceled) throw Async::OperationCanceledException();
        if (state->TimedOut) throw StartGameTimeoutException();
        co_return state->Result;
    }

    if (_mode != GameMode::Single && !_transport->Listen(args.Port)) {
        CloseTransport();
        _state = State::Idle;
        _mode = GameMode::Single;
        co_return StartGameResult{false, SessionShutdownReason::Error, "The server could not listen"};
    }
    // The session is listed while still Starting, and RunTick does no server work in that state,
    // so no player is admitted under a name that turns out to be taken.
    if (_mode != GameMode::Single && _locator && !_sessionName.empty()) {
        _listedAddress = args.Address.empty() ? _settings.Address : args.Address;
        SessionPublishResult published = SessionPublishResult::NameTaken;
        std::string failure;
        try {
            auto publish = _locator->PublishAsync(Listing(), cancellation);
            published = co_await publish;
        } catch (const Async::OperationCanceledException&) {
            if (!alive.expired() && generation == _startGeneration) AbandonStart();
            throw;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (alive.expired() || generation != _startGeneration || _state != State::Starting) {
            co_return StartGameResult{false, SessionShutdownReason::OperationCanceled, "Shut down while starting"};
        }
        if (!failure.empty()) {
            AbandonStart();
            co_return StartGameResult{false, SessionShutdownReason::Error,
                                      "The session could not be listed: " + failure};
        }
        if (published == SessionPublishResult::NameTaken) {
            AbandonStart();
            co_return StartGameResult{false, SessionShutdownReason::ServerInRoom,
                                      "A session named \"" + _sessionName + "\" already runs"};
        }
        _listed = true;
    }
    _state = State::Running;
    PlacePendingSceneObjects();
    if (_mode == GameMode::Host || _mode == GameMode::Single) {
        // A host or single player takes its number from the same counter as joining clients, so
        // references do not clash. A pure server has no player and skips this. The player is in
        // the list before the call-back, which can therefore find it there.
        _localPlayer = PlayerRef::FromEncoded(_nextPlayer++);
        _players.push_back(_localPlayer);
        Relist();
        PlayerRef self = _localPlayer;
        Raise([&](INetworkRunnerCallbacks& c) { c.OnPlayerJoined(*this, self); });
    }
    co_return StartGameResult{true, SessionShutdownReason::Ok, {}};
}

void NetworkRunner::FinishStart(StartGameResult result) {
    // A start that is not waiting for a server has no state here, and a second finish finds none
    // either. The pointer is moved out before completion, so whatever runs as a result already
    // sees the start as over.
    if (!_start) return;
    auto state = std::move(_start);
    state->Result = std::move(result);
    state->Done.TrySetResult();
}

// A client's start that did not reach its server: its reason goes to the start's answer
// (and the connect-failed call-back), never to the shutdown call-back.
void NetworkRunner::FailStart(SessionShutdownReason reason, std::string message, bool connectFailed) {
    // Transport, state and mode are reset before the call-back, so OnConnectFailed sees an idle
    // runner, and the start's own answer comes last.
    CloseTransport();
    _state = State::Idle;
    _mode = GameMode::Single;
    if (connectFailed) Raise([&](INetworkRunnerCallbacks& c) { c.OnConnectFailed(*this, reason); });
    FinishStart(StartGameResult{false, reason, std::move(message)});
}

void NetworkRunner::Shutdown(SessionShutdownReason reason) {
    if (_state == State::Starting) {
        // With the flag set, a client waiting for its server throws a cancellation from Start. A
        // start still waiting on the locator has no such state; it notices the changed state when
        // it resumes and returns OperationCanceled as its result.
        if (_start) _start->Canceled = true;
        FailStart(SessionShutdownReason::OperationCanceled, "Shut down while starting", false);
        return;
    }
    if (_state != State::Running) return;
    EndSession(reason, true);
}

void NetworkRunner::EndSession(SessionShutdownReason reason, bool tellPeers) {
    const bool server = IsServer();
    Withdraw();
    _state = State::Ended;
    *_session = nullptr;
    _session = std::make_shared<NetworkRunner*>(nullptr);
    // Peers are told before the transport closes, as nothing can be sent afterwards. A server
    // tells them GameClosed whatever its own reason is, while a client sends its actual reason.
    if (tellPeers && _transport) {
        if (server) {
            for (auto& [peer, connection] : _connections) {
                _transport->Disconnect(peer, Messages::CloseWord(static_cast<int>(SessionShutdownReason::GameClosed)));
            }
        } else if (_serverPeer != 0) {
            _transport->Disconnect(_serverPeer, Messages::CloseWord(static_cast<int>(reason)));
        }
    }
    CloseTransport();
    _handshakes->ForgetAll();
    _handshakes->Identities.clear();
    // Moved out first, so code that resumes on one of these exceptions finds no list being walked.
    auto pending = std::move(_pendingSpawns);
    for (auto& spawn : pending) {
        spawn->Done.TrySetException(
            std::make_exception_ptr(NetworkSpawnException("The runner shut down before the object spawned")));
    }
    ReleaseAllObjects();
    *_interest = {};
    _scenes->Scenes.clear();
    _scenes->Pending.clear();
    _connections.clear();
    _players.clear();
    _inputs.clear();
    _held.clear();
    _waitingSpawns.clear();
    // Reported last: by now players, objects, connections and interest are cleared, so a handler
    // that needs any of them has to have kept its own copy.
    Raise([&](INetworkRunnerCallbacks& c) { c.OnShutdown(*this, reason); });
}

void NetworkRunner::CloseTransport() {
    if (!_transport) return;
    _transport->Close();
    _transport.reset();
    // SendTo ignores peer 0, so a later send to the server does nothing.
    _serverPeer = 0;
}

void NetworkRunner::ReleaseAllObjects() {
    // With the table moved away, FindObject finds none of these objects while their Despawned
    // call-backs run, and the call-backs cannot disturb the loop.
    auto objects = std::move(_objects);
    for (auto& [id, object] : objects) {
        if (object->IsSpawned()) {
            // Cleared before the behaviours hear of it, so reading or writing a networked property
            // inside Despawned throws.
            object->_spawned = false;
            auto behaviours = object->Behaviours();
            for (auto& behaviour : behaviours) behaviour->Despawned(*object);
            if (object->IsSceneObject()) {
                ReleaseSceneObject(*object);
            } else if (_provider) {
                _provider->ReleaseInstance(*this, *object);
            }
        }
        // Objects are parked here instead of being freed, because a caller further up may still
        // hold a reference; the next frame or the runner's end frees them.
        _despawned.push_back(std::move(object));
    }
}

// ---- the frame loop ----

// Inputs: the engine's unscaled time; state: the tick accumulator; output: whole ticks
// of 1/TickRate, at most MaxTicksPerFrame a frame (what is left past that is dropped, so
// a stall is not followed by a burst), then one render.
bool NetworkRunner::RunFrame() {
    // Objects despawned last frame are freed now: code that still held one during that
    // frame (a behaviour despawning its own object) read a despawned object, not freed memory.
    _despawned.clear();
    // The test comes after the clearing above, so the frame that follows a shutdown still frees
    // the last objects before the action ends.
    if (_state != State::Starting && _state != State::Running) return false;
    const double now = Now();
    _accumulator += now - _lastTime;
    _lastTime = now;
    // At a tick rate of 50 a step is 0.02 s. A frame of 0.05 s then runs two ticks and leaves 0.01
    // s in the accumulator for the next frame, which keeps the average rate right at any frame
    // rate.
    const double step = 1.0 / _settings.TickRate;
    int ticks = 0;
    while (_accumulator >= step && ticks < _settings.MaxTicksPerFrame) {
        _accumulator -= step;
        ++ticks;
        RunTick();
        // A tick can end the session or fail the start; returning false removes the frame action.
        if (_state != State::Starting && _state != State::Running) return false;
    }
    // At 50 ticks per second and at most 5 per frame, a stall of 1 s runs 5 ticks and leaves 0.9
    // s, which is cut to 0.02 s. The next frame is at most one tick ahead. A remainder smaller
    // than a step is kept as it is.
    if (ticks == _settings.MaxTicksPerFrame) _accumulator = std::min(_accumulator, step);
    if (_state == State::Starting && _start) {
        // Cancellation and the deadline are polled here, after the ticks, so a Welcome that
        // arrived in this frame wins over both. When both are due, the cancellation is the one
        // reported.
        if (_start->Cancellation.IsCancellationRequested()) {
            _start->Canceled = true;
            FailStart(SessionShutdownReason::OperationCanceled, "The start was cancelled", false);
            return false;
        }
        if (Now() >= _start->Deadline) {
            _start->TimedOut = true;
            FailStart(SessionShutdownReason::OperationTimeout, "The start timed out", false);
            return false;
        }
    }
    if (_state == State::Running) Render();
    return _state == State::Starting || _state == State::Running;
}

void NetworkRunner::RunTick() {
    // The totals keep growing through the session, so this copy is what the tick's own traffic is
    // measured against at the end.
    _tickStart = _statistics;
    // A server admits no one before its start has finished (while it lists its session).
    if (_state == State::Starting && IsServer()) return;
    // A client services its transport while Starting as well, since that is how the Welcome
    // reaches it; the next check then stops the tick until the session runs.
    ServiceTransport();
    if (_state != State::Running) return;
    if (IsServer()) DropBackloggedPeers();
    if (IsServer()) DropSilentPeers();
    ++_tick;
    // Input is collected before the objects update. A host stores its own straight away, while a
    // client sends it unreliably: a lost one is not repeated, as the next tick brings fresh input.
    if (IsClient() || _mode == GameMode::Host) {
        NetworkInput input;
        Raise([&](INetworkRunnerCallbacks& c) { c.OnInput(*this, input); });
        if (IsClient() && _serverPeer != 0 && !input.Bytes().empty()) {
            auto tick = static_cast<std::uint32_t>(_tick);
            SendTo(_serverPeer, Channel::Unreliable, Message(Type::Input, [&](ByteWriter& w) {
                       w.U32(tick);
                       w.Bytes(input.Bytes());
                   }));
        }
        if (_mode == GameMode::Host && !input.Bytes().empty()) _inputs[_localPlayer] = input.Bytes();
    }
    // Retries come before the update below, so an object that gets its place now is updated in
    // this same tick.
    if (IsClient()) RetryHeldMessages();
    if (IsServer()) RetryPendingSpawns();
    // Behaviours may spawn or despawn while updating, so the walk goes over a copy of the ids. An
    // object spawned during the walk gets its first update in the next tick.
    std::vector<std::uint32_t> ids;
    for (auto& [id, object] : _objects) ids.push_back(id);
    for (std::uint32_t id : ids) {
        NetworkObject* object = FindObject(id);
        if (object == nullptr) continue;
        auto behaviours = object->Behaviours();
        for (auto& behaviour : behaviours) {
            // An earlier behaviour of the same object may have despawned it, and the remaining
            // ones must then not be updated.
            if (!object->IsSpawned()) break;
            behaviour->FixedUpdateNetwork(*object);
        }
    }
    // Changes go out before interest is decided. A player gaining an object now gets its whole
    // state once; in the reverse order it would get that state and then the same changes again.
    if (IsServer()) SendChangedProperties();
    if (IsServer()) UpdateInterest();
    if (_state != State::Running) return;
    // An input lives for one tick, so a player that sends nothing next time is seen as having no
    // input instead of repeating the old one.
    _inputs.clear();
    // A total of 1300 bytes out against 1000 at the tick's start gives 300 for this tick.
    _lastTickStatistics = {_statistics.BytesOut - _tickStart.BytesOut, _statistics.PacketsOut - _tickStart.PacketsOut,
                           _statistics.BytesIn - _tickStart.BytesIn, _statistics.PacketsIn - _tickStart.PacketsIn};
    SampleConnectionQuality(_lastTickStatistics);
    // Round trip and loss are readings and not sums, so the session's figures take over the latest
    // ones.
    _statistics.RoundTripTime = _lastTickStatistics.RoundTripTime;
    _statistics.PacketLoss = _lastTickStatistics.PacketLoss;
}

// ---- connection quality ----

double NetworkRunner::GetPlayerRtt(PlayerRef player) const {
    if (!_transport || !IsActive()) return 0;
    // A client can measure just its own link to the server. The server looks for the player's
    // connection, and 0 comes back for a player without one, such as the host's own.
    if (IsClient()) return player == _localPlayer ? _transport->RoundTripSeconds(_serverPeer) : 0;
    for (const auto& [peer, connection] : _connections) {
        if (connection->Admitted && connection->Player == player) return _transport->RoundTripSeconds(peer);
    }
    return 0;
}

double NetworkRunner::GetPlayerPacketLoss(PlayerRef player) const {
    // Follows the same rules as GetPlayerRtt, so 0 can mean a clean link or simply no measurement.
    if (!_transport || !IsActive()) return 0;
    if (IsClient()) return player == _localPlayer ? _transport->PacketLoss(_serverPeer) : 0;
    for (const auto& [peer, connection] : _connections) {
        if (connection->Admitted && connection->Player == player) return _transport->PacketLoss(peer);
    }
    return 0;
}

void NetworkRunner::SampleConnectionQuality(NetworkStatistics& statistics) const {
    statistics.RoundTripTime = 0;
    statistics.PacketLoss = 0;
    if (!_transport) return;
    if (IsClient()) {
        statistics.RoundTripTime = _transport->RoundTripSeconds(_serverPeer);
        statistics.PacketLoss = _transport->PacketLoss(_serverPeer);
        return;
    }
    // A server reports the mean over admitted peers: 0.04 s and 0.06 s give 0.05 s. With nobody
    // admitted both values stay 0 and the division is skipped.
    int count = 0;
    for (const auto& [peer, connection] : _connections) {
        if (!connection->Admitted) continue;
        statistics.RoundTripTime += _transport->RoundTripSeconds(peer);
        statistics.PacketLoss += _transport->PacketLoss(peer);
        ++count;
    }
    if (count > 0) {
        statistics.RoundTripTime /= count;
        statistics.PacketLoss /= count;
    }
}

// The change detector: what each property held at the last render (its spawn value at
// first); a property whose bytes differ now is reported once, then remembered.
void NetworkRunner::Render() {
    std::vector<std::uint32_t> ids;
    for (auto& [id, object] : _objects) ids.push_back(id);
    for (std::uint32_t id : ids) {
        NetworkObject* object = FindObject(id);
        if (object == nullptr) continue;
        for (std::size_t i = 0; i < object->_values.size(); ++i) {
            if (object->_values[i] == object->_renderedValues[i]) continue;
            // Remembered before the call-backs, so a behaviour that writes this property again
            // inside OnChanged causes a new report at the next render.
            object->_renderedValues[i] = object->_values[i];
            auto behaviours = object->Behaviours();
            for (auto& behaviour : behaviours)
                behaviour->OnChanged(*object, object->PropertyInfo(static_cast<int>(i)).Name);
            // A behaviour may have despawned the object, and the remaining properties then have no
            // one to be reported to.
            if (FindObject(id) != object) break;
        }
        if (FindObject(id) != object) continue;
        auto behaviours = object->Behaviours();
        for (auto& behaviour : behaviours) behaviour->Render(*object);
    }
}

void NetworkRunner::ServiceTransport() {
    if (!_transport) return;
    std::vector<TransportEvent> events;
    _transport->Service(events);
    for (auto& event : events) {
        // Events were gathered in one go, and handling one may end the session; the rest are then
        // dropped, as the transport and connections they refer to are gone.
        if (_state != State::Starting && _state != State::Running) return;
        if (event.Type == TransportEventType::Received) {
            _statistics.BytesIn += event.Payload.size();
            ++_statistics.PacketsIn;
        }
        OnTransportEvent(event);
    }
}

void NetworkRunner::OnTransportEvent(TransportEvent& event) {
    if (IsClient()) {
        // An event from any other peer does not belong to the current connection attempt and is
        // passed over.
        if (event.Peer != _serverPeer) return;
        switch (event.Type) {
            case TransportEventType::Connected: {
                auto token = _connectionToken;
                auto lobby = _lobbyName;
                // Being connected is not yet being admitted: the server answers nothing else until
                // it has this Hello, with the lobby name first and the token after it.
                SendTo(_serverPeer, Channel::Reliable, Message(Type::Hello, [&](ByteWriter& w) {
                           w.Text(lobby);
                           w.Bytes(token);
                       }));
                break;
            }
            case TransportEventType::Received:
                OnClientMessage(event.Payload);
                break;
            case TransportEventType::Disconnected: {
                // The close word is the reason plus one, which leaves 0 to mean that none was
                // given. Word 5 is read as reason 4, while 0 or a timeout is reported as
                // ConnectionTimeout.
                auto reason = event.TimedOut || event.Data == 0
                                  ? SessionShutdownReason::ConnectionTimeout
                                  : static_cast<SessionShutdownReason>(static_cast<std::int32_t>(event.Data - 1));
                // Cleared first, as the connection is already closed and nothing more can go to
                // this peer.
                _serverPeer = 0;
                if (_state == State::Starting) {
                    FailStart(reason, "The server closed the connection with reason " + ReasonText(reason), true);
                } else {
                    Raise([&](INetworkRunnerCallbacks& c) { c.OnDisconnectedFromServer(*this, reason); });
                    // OnDisconnectedFromServer has run while the session's players and objects
                    // were still there; ending it then raises OnShutdown. The peers are not told,
                    // because the only one has gone.
                    EndSession(reason, false);
                }
                break;
            }
        }
        return;
    }
    switch (event.Type) {
        case TransportEventType::Connected: {
            auto connection = std::make_unique<Connection>();
            connection->Peer = event.Peer;
            // The connection is stored before OnPeerConnected runs and starts out without
            // admission, so it has no player yet.
            _connections[event.Peer] = std::move(connection);
            OnPeerConnected(event);
            break;
        }
        case TransportEventType::Received: {
            auto found = _connections.find(event.Peer);
            // Messages can still arrive from a peer that has been refused or dropped; with its
            // entry erased they are ignored.
            if (found != _connections.end()) OnServerMessage(*found->second, event.Payload);
            break;
        }
        case TransportEventType::Disconnected:
            OnPeerGone(event.Peer);
            break;
    }
}

// ---- the server's side ----

void NetworkRunner::OnServerMessage(Connection& connection, std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    auto type = static_cast<Type>(reader.U8());
    // Until admission a peer has no player to act for, so anything but a Hello is dropped without
    // a word.
    if (!connection.Admitted) {
        if (type == Type::Hello) OnHello(connection, reader.Rest());
        return;
    }
    switch (type) {
        case Type::Input: {
            if (!connection.Budget.TryTake(Now(), bytes.size(), _settings.MaxPeerCallsPerSecond,
                                           _settings.MaxPeerBytesPerSecond, false)) {
                return;  // input past the byte budget: that tick's input is missing, which changes nothing
            }
            // The client's tick number is read just to step over it; the input counts for the tick
            // in which it arrives. If two arrive before the same update, the later replaces the
            // earlier.
            reader.U32();
            auto input = reader.Bytes();
            if (!reader.Ok() || input.size() > static_cast<std::size_t>(_settings.MaxInputBytes)) {
                RefuseFromPeer(connection, "input",
                               "Refused input from player " + std::to_string(connection.Player.RawEncoded) + ": " +
                                   (reader.Ok() ? std::to_string(input.size()) + " bytes, past " +
                                                      std::to_string(_settings.MaxInputBytes)
                                                : std::string("it does not decode")));
                return;
            }
            // Only the connection's own player: input can never be sent for another.
            _inputs[connection.Player] = std::move(input);
            break;
        }
        case Type::SceneObjects:
        case Type::Rpc:
        case Type::Data: {
            // These three kinds draw on one budget, charged with the full message size before any
            // decoding, so a flood costs the server little work per message.
            if (!connection.Budget.TryTake(Now(), bytes.size(), _settings.MaxPeerCallsPerSecond,
                                           _settings.MaxPeerBytesPerSecond)) {
                RefuseFromPeer(connection, "budget",
                               "Dropped a message from player " + std::to_string(connection.Player.RawEncoded) +
                                   ": past its budget of " + std::to_string(_settings.MaxPeerCallsPerSecond) +
                                   " calls and " + std::to_string(_settings.MaxPeerBytesPerSecond) +
                                   " bytes per second");
                return;
            }
            if (type == Type::Rpc) {
                OnRpcFromClient(connection, bytes);
            } else if (type == Type::SceneObjects) {
                OnSceneObjectsFromClient(connection.Peer, connection.Player, bytes);
            } else {
                OnDataFromClient(connection, bytes);
            }
            break;
        }
        default:
            RefuseFromPeer(
                connection, "unknown",
                "Refused a message of unknown kind from player " + std::to_string(connection.Player.RawEncoded));
            break;
    }
}

void NetworkRunner::RefuseConnection(Connection& connection, SessionShutdownReason reason, const std::string& why) {
    Log::Debug::Log("A connection is refused with reason " + ReasonText(reason) + (why.empty() ? "" : ": " + why));
    // Copied because erasing the entry at the end destroys the connection this method was given.
    // For the same reason a caller must not touch the connection after this returns.
    PeerId peer = connection.Peer;
    _handshakes->Forget(peer);
    auto code = static_cast<std::int32_t>(reason);
    // The reason travels twice, in the Refused message and in the close word, so a client that
    // sees just the disconnect still learns it.
    SendTo(peer, Channel::Reliable, Message(Type::Refused, [&](ByteWriter& w) { w.I32(code); }));
    _transport->Disconnect(peer, Messages::CloseWord(code));
    _connections.erase(peer);
}

// A joining client hears its own reference and a join for every player already there
// (itself included), then every object whole; the others hear one join.
void NetworkRunner::Admit(Connection& connection, std::optional<PlayerIdentity> identity) {
    _handshakes->Forget(connection.Peer);
    connection.Admitted = true;
    connection.Player = PlayerRef::FromEncoded(_nextPlayer++);
    // The newcomer joins the list before it is copied, which is how it finds itself among the
    // joins of its own Welcome.
    _players.push_back(connection.Player);
    auto players = _players;
    PlayerRef player = connection.Player;
    auto tick = static_cast<std::uint32_t>(_tick);
    // Bound before the join is reported, so that its call-backs can read it.
    if (identity) _handshakes->Identities[player] = *identity;
    // A player without an identity sends four empty texts; the client compares them with an empty
    // identity and then stores nothing.
    PlayerIdentity own = identity.value_or(PlayerIdentity{});
    // The Welcome has to be first on the reliable channel: it gives the client its reference and
    // sets it running before objects arrive. Its fields must stay in the order in which
    // ApplyClientMessage reads them.
    SendTo(connection.Peer, Channel::Reliable, Message(Type::Welcome, [&](ByteWriter& w) {
               w.U32(player.RawEncoded);
               w.U32(tick);
               w.U32(static_cast<std::uint32_t>(players.size()));
               for (PlayerRef p : players) w.U32(p.RawEncoded);
               w.Text(own.Subject);
               w.Text(own.StudentId);
               w.Text(own.UserId);
               w.Text(own.PlayerId);
           }));
    // Scene objects are left out, since a client gets those from its own scene. The rest go
    // whether or not the player will hold them; interest is settled just after, once the ids are
    // known to the peer.
    for (auto& [id, object] : _objects) {
        if (object->IsSpawned() && !object->IsSceneObject())
            SendTo(connection.Peer, Channel::Reliable, EncodeSpawn(*object));
    }
    SendHeldObjectsToJoiner(connection.Peer, connection.Player);
    SendToAll(Channel::Reliable, Message(Type::PlayerJoined, [&](ByteWriter& w) { w.U32(player.RawEncoded); }),
              connection.Peer);
    Relist();
    Raise([&](INetworkRunnerCallbacks& c) { c.OnPlayerJoined(*this, player); });
}

void NetworkRunner::OnPeerGone(PeerId peer) {
    _handshakes->Forget(peer);
    auto found = _connections.find(peer);
    if (found == _connections.end()) return;
    // Player and admission are copied out before the entry is erased, and it is erased before the
    // leave is sent, so the message does not go to the peer that left.
    PlayerRef player = found->second->Player;
    bool admitted = found->second->Admitted;
    _connections.erase(found);
    // A peer that was never admitted was never announced, so there is no leave to report.
    if (!admitted) return;
    _handshakes->Identities.erase(player);
    std::erase(_players, player);
    _inputs.erase(player);
    ForgetPlayerInterest(player);
    SendToAll(Channel::Reliable, Message(Type::PlayerLeft, [&](ByteWriter& w) { w.U32(player.RawEncoded); }));
    Relist();
    // The handler runs when the player is gone from every table here. The objects it had input
    // authority over remain; despawning them is up to the game.
    Raise([&](INetworkRunnerCallbacks& c) { c.OnPlayerLeft(*this, player); });
}

void NetworkRunner::SendTo(PeerId peer, Channel channel, const std::vector<std::uint8_t>& bytes) {
    // Peer 0 and a missing transport are skipped, which lets single-player sessions use the same
    // sending code. Only messages the transport accepts are counted.
    if (!_transport || peer == 0 || !_transport->Send(peer, channel, bytes)) return;
    _statistics.BytesOut += bytes.size();
    ++_statistics.PacketsOut;
}

void NetworkRunner::SendToAll(Channel channel, const std::vector<std::uint8_t>& bytes, PeerId except) {
    for (auto& [peer, connection] : _connections) {
        if (connection->Admitted && peer != except) SendTo(peer, channel, bytes);
    }
}

// ---- the client's side ----

namespace {

// The object a server's message is about; none for a message about the session (a join,
// a leave, data, a player's object).
std::optional<std::uint32_t> ObjectOfMessage(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    // These kinds must carry the object's id as their first field. A new kind of message about an
    // object has to be listed here too, or it would overtake a spawn that is still waiting.
    switch (static_cast<Type>(reader.U8())) {
        case Type::Spawn:
        case Type::Despawn:
        case Type::Properties:
        case Type::Rpc:
        case Type::InterestEnter:
        case Type::InterestExit: {
            std::uint32_t id = reader.U32();
            if (reader.Ok()) return id;
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

bool IsDespawn(std::span<const std::uint8_t> bytes) {
    return !bytes.empty() && static_cast<Type>(bytes[0]) == Type::Despawn;
}

}  // namespace

// A spawn the provider cannot take yet (the game is not ready for it) holds back only the
// messages about that object: the rest of the session, which the game may need to become
// ready (the player's own character), goes on.
void NetworkRunner::OnClientMessage(std::span<const std::uint8_t> bytes) {
    // If the spawn of object 7 has to wait, later properties and calls for 7 are queued behind it,
    // while the spawn of object 8 or a player's join is applied at once.
    std::optional<std::uint32_t> object = ObjectOfMessage(bytes);
    if (object && _waitingSpawns.contains(*object)) {
        if (IsDespawn(bytes)) {
            // Gone before it ever spawned here: what was held for it goes too.
            std::erase_if(_held, [&](const HeldMessage& held) { return held.Object == *object; });
            _waitingSpawns.erase(*object);
            return;
        }
        // The bytes are copied because the span points into the event being handled, which is gone
        // by the next tick.
        _held.push_back({*object, {bytes.begin(), bytes.end()}});
        return;
    }
    // False can come only from a spawn, and a spawn's id was decoded above, so the object is known
    // whenever something is put on hold.
    if (ApplyClientMessage(bytes) || !object) return;
    _waitingSpawns.insert(*object);
    _held.push_back({*object, {bytes.begin(), bytes.end()}});
}

// The held messages go again, each object's in order; an object whose spawn still waits
// keeps the rest of its messages.
void NetworkRunner::RetryHeldMessages() {
    // The queue is swapped out and rebuilt from what still cannot go. With spawn 7, properties 7
    // and spawn 8 held and 7 still refused, 8 is applied and the first two are queued again in
    // their order.
    std::deque<HeldMessage> held;
    held.swap(_held);
    std::set<std::uint32_t> waiting;
    while (!held.empty()) {
        HeldMessage message = std::move(held.front());
        held.pop_front();
        if (waiting.contains(message.Object) || !ApplyClientMessage(message.Bytes)) {
            waiting.insert(message.Object);
            _held.push_back(std::move(message));
        }
        // A shutdown from an object's code has dropped everything held.
        if (_state != State::Running) return;
    }
    _waitingSpawns = std::move(waiting);
}

// False when the message must wait (a spawn its provider asked to retry).
bool NetworkRunner::ApplyClientMessage(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    auto type = static_cast<Type>(reader.U8());
    switch (type) {
        case Type::Welcome: {
            _localPlayer = PlayerRef::FromEncoded(reader.U32());
            _tick = static_cast<int>(reader.U32());
            std::uint32_t count = reader.U32();
            std::vector<PlayerRef> players;
            // The loop also stops when the reader fails, so a large count in a short message does
            // not run to its end.
            for (std::uint32_t i = 0; i < count && reader.Ok(); ++i)
                players.push_back(PlayerRef::FromEncoded(reader.U32()));
            PlayerIdentity own;
            own.Subject = reader.Text();
            own.StudentId = reader.Text();
            own.UserId = reader.Text();
            own.PlayerId = reader.Text();
            // The Welcome is acted on just once, while starting, and only if all of it decoded.
            if (!reader.Ok() || _state != State::Starting) return true;
            if (own != PlayerIdentity{}) _handshakes->Identities[_localPlayer] = own;
            _state = State::Running;
            PlacePendingSceneObjects();
            // Players are added one by one, so each call-back sees those announced so far and not
            // the ones still to come. The start completes after all joins have been reported.
            for (PlayerRef player : players) {
                _players.push_back(player);
                Raise([&](INetworkRunnerCallbacks& c) { c.OnPlayerJoined(*this, player); });
            }
            FinishStart(StartGameResult{true, SessionShutdownReason::Ok, {}});
            return true;
        }
        case Type::Refused: {
            auto reason = static_cast<SessionShutdownReason>(reader.I32());
            if (_state == State::Starting)
                FailStart(reason, "The server refused the connection with reason " + ReasonText(reason), true);
            return true;
        }
        case Type::PlayerJoined: {
            PlayerRef player = PlayerRef::FromEncoded(reader.U32());
            if (!reader.Ok()) return true;
            _players.push_back(player);
            Raise([&](INetworkRunnerCallbacks& c) { c.OnPlayerJoined(*this, player); });
            return true;
        }
        case Type::PlayerLeft: {
            PlayerRef player = PlayerRef::FromEncoded(reader.U32());
            if (!reader.Ok()) return true;
            std::erase(_players, player);
            // A client keeps no areas, marks or held sets of its own, so the player's object is
            // the one interest entry to drop.
            _interest->PlayerObjects.erase(player);
            Raise([&](INetworkRunnerCallbacks& c) { c.OnPlayerLeft(*this, player); });
            return true;
        }
        case Type::Spawn: {
            std::uint32_t id = reader.U32();
            std::string typeName = reader.Text();
            PlayerRef inputAuthority = PlayerRef::FromEncoded(reader.U32());
            std::uint16_t count = reader.U16();
            auto known = _types.find(typeName);
            // Values are matched to properties by position, so a count that differs from the
            // registered type means the two sides declare it differently and the spawn cannot be
            // read.
            if (!reader.Ok() || known == _types.end() || count != known->second->Properties.size()) {
                Log::Debug::LogError("A spawn of an unknown object type is ignored: " + typeName);
                return true;
            }
            std::vector<std::vector<std::uint8_t>> values;
            // All values are decoded before the provider is asked, so a cut-off message does not
            // make it produce an instance.
            for (std::uint16_t i = 0; i < count; ++i) values.push_back(reader.Bytes());
            if (!reader.Ok()) return true;
            auto object = std::make_unique<NetworkObject>(*this, id, *known->second, inputAuthority);
            // Frozen until the server says the object is in this player's interest.
            object->_inInterest = !known->second->InterestManaged;
            if (_provider) {
                auto result = _provider->AcquireInstance(*this, *object);
                // The object built here is destroyed on this return, and the next try builds
                // another from the same bytes. A provider must not keep a reference to one it
                // answered with Retry.
                if (result == NetworkObjectAcquireResult::Retry) return false;
                if (result == NetworkObjectAcquireResult::Failed) {
                    Log::Debug::LogError("The object provider failed object " + std::to_string(id) + " (" + typeName +
                                         ")");
                    return true;
                }
            }
            object->_values = values;
            // The spawn values count as already rendered, so the first Render does not report them
            // as changes.
            object->_renderedValues = std::move(values);
            NetworkObject& placed = *object;
            // The object is in the table before CompleteSpawn, so its behaviours can look it up by
            // id from Spawned.
            _objects[id] = std::move(object);
            CompleteSpawn(placed);
            return true;
        }
        case Type::Despawn: {
            std::uint32_t id = reader.U32();
            auto found = _objects.find(id);
            if (found == _objects.end()) return true;
            // Taken out of the table first, so the id no longer resolves while Despawned runs. The
            // object itself stays alive in the parked list, and the provider gets its instance
            // back after the behaviours are done with it.
            auto object = std::move(found->second);
            _objects.erase(found);
            object->_spawned = false;
            NetworkObject& gone = *object;
            _despawned.push_back(std::move(object));
            auto behaviours = gone.Behaviours();
            for (auto& behaviour : behaviours) behaviour->Despawned(gone);
            if (_provider) _provider->ReleaseInstance(*this, gone);
            return true;
        }
        case Type::Properties: {
            std::uint32_t id = reader.U32();
            std::uint16_t count = reader.U16();
            auto found = _objects.find(id);
            if (found == _objects.end()) return true;
            NetworkObject& object = *found->second;
            for (std::uint16_t i = 0; i < count && reader.Ok(); ++i) {
                std::uint16_t index = reader.U16();
                auto value = reader.Bytes();
                if (!reader.Ok() || index >= object._values.size()) return true;
                // Nothing is reported here; Render compares later. A value going from 1 to 2 to 3
                // between two renders is reported once, with 3.
                object._values[index] = std::move(value);
            }
            return true;
        }
        case Type::Rpc: {
            std::uint32_t id = reader.U32();
            std::uint16_t number = reader.U16();
            PlayerRef source = PlayerRef::FromEncoded(reader.U32());
            // The target field is skipped, because the server has already chosen who receives the
            // call.
            reader.U32();
            auto args = reader.Rest();
            NetworkObject* object = FindObject(id);
            if (!reader.Ok() || object == nullptr || number == 0 || number > object->Type().Calls.size()) return true;
            InvokeRpc(*object, number, source, false, args);
            return true;
        }
        case Type::InterestEnter:
        case Type::InterestExit:
        case Type::PlayerObject:
            return ApplyInterestMessage(static_cast<std::uint8_t>(type), reader);
        case Type::Data: {
            reader.U32();
            PlayerRef source = PlayerRef::FromEncoded(reader.U32());
            ReliableKey key{reader.I32(), reader.I32(), reader.I32(), reader.I32()};
            auto data = reader.Bytes();
            if (reader.Ok()) DeliverData(source, key, data);
            return true;
        }
        default:
            return true;
    }
}

// ---- objects ----

void NetworkRunner::CompleteSpawn(NetworkObject& object) {
    // Set before the behaviours run, as FindObject and property access depend on it.
    object._spawned = true;
    object._spawning = false;
    auto behaviours = object.Behaviours();
    for (auto& behaviour : behaviours) behaviour->Spawned(object);
}

std::vector<std::uint8_t> NetworkRunner::EncodeSpawn(const NetworkObject& object) const {
    // The field order must match the Spawn case of ApplyClientMessage. The current values are
    // taken, so a joiner may get a fresh change here and the same bytes once more with the tick's
    // property message.
    return Message(Type::Spawn, [&](ByteWriter& w) {
        w.U32(object.Id());
        w.Text(object.TypeName());
        w.U32(object.InputAuthority().RawEncoded);
        w.U16(static_cast<std::uint16_t>(object._values.size()));
        for (const auto& value : object._values) w.Bytes(value);
    });
}

Async::Task<NetworkObject*> NetworkRunner::Spawn(std::string typeName, PlayerRef inputAuthority,
                                                 std::function<void(NetworkObject&)> beforeSpawn,
                                                 Async::CancellationToken cancellation) {
    if (_state != State::Running) throw NetworkSpawnException("The runner is not running");
    if (!IsServer()) throw InvalidOperationException("Only the server spawns networked objects");
    auto type = _types.find(typeName);
    if (type == _types.end()) throw NetworkSpawnException("No networked object type " + typeName);
    cancellation.ThrowIfCancellationRequested();
    auto pending = std::make_unique<PendingSpawn>();
    // The id is used up even if the spawn fails later, so ids can have gaps but are not given out
    // twice.
    pending->Object = std::make_unique<NetworkObject>(*this, _nextObject++, *type->second, inputAuthority);
    pending->BeforeSpawn = std::move(beforeSpawn);
    pending->Cancellation = cancellation;
    // The task is taken before the first attempt, because afterwards the pending spawn may have
    // been moved into the queue.
    Async::Task<NetworkObject*> wait = pending->Done.GetTask();
    // The first attempt is made at once; only a provider that asks for a retry puts the spawn off
    // to the following ticks.
    if (!TrySpawnPending(*pending)) _pendingSpawns.push_back(std::move(pending));
    NetworkObject* object = co_await wait;
    co_return object;
}

// True when the pending spawn is settled (spawned or failed); false to retry next tick.
bool NetworkRunner::TrySpawnPending(PendingSpawn& pending) {
    // Cancellation counts only between attempts. Once the provider has delivered an instance, the
    // spawn goes through.
    if (pending.Cancellation.IsCancellationRequested()) {
        pending.Done.TrySetCanceled();
        return true;
    }
    NetworkObject& object = *pending.Object;
    if (_provider) {
        auto result = _provider->AcquireInstance(*this, object);
        if (result == NetworkObjectAcquireResult::Retry) return false;
        if (result == NetworkObjectAcquireResult::Failed) {
            pending.Done.TrySetException(std::make_exception_ptr(
                NetworkSpawnException("The object provider failed to make a " + object.TypeName())));
            return true;
        }
    }
    // This opens property access for the caller's call-back. The sent and rendered copies are
    // taken after it, so initial values travel inside the spawn message and are not sent or
    // reported again as changes.
    object._spawning = true;
    if (pending.BeforeSpawn) pending.BeforeSpawn(object);
    object._sentValues = object._values;
    object._renderedValues = object._values;
    std::uint32_t id = object.Id();
    _objects[id] = std::move(pending.Object);
    // The order of these steps matters. Peers must know the object before its enter notice, and
    // its holders must be settled before CompleteSpawn, so that calls made from Spawned reach
    // them. The local enter call-backs come last, when the object is fully spawned.
    SendToAll(Channel::Reliable, EncodeSpawn(*_objects[id]));
    DecideSpawnInterest(*_objects[id]);
    CompleteSpawn(*_objects[id]);
    // Looked up again after each round of call-backs, since a behaviour may despawn the object
    // from Spawned or InterestEnter; the waiting caller then gets an exception instead of a dead
    // object.
    NetworkObject* spawned = FindObject(id);
    if (spawned != nullptr) RaiseSpawnInterest(*spawned);
    spawned = FindObject(id);
    if (spawned == nullptr) {
        pending.Done.TrySetException(std::make_exception_ptr(NetworkSpawnException("The object went at its spawn")));
    } else {
        pending.Done.TrySetResult(spawned);
    }
    return true;
}

void NetworkRunner::RetryPendingSpawns() {
    std::deque<std::unique_ptr<PendingSpawn>> waiting;
    // Working on a swapped-out list means a spawn requested by one of these call-backs goes into
    // the new queue and waits for the next tick, so the loop ends.
    waiting.swap(_pendingSpawns);
    while (!waiting.empty()) {
        auto pending = std::move(waiting.front());
        waiting.pop_front();
        if (!TrySpawnPending(*pending)) _pendingSpawns.push_back(std::move(pending));
        if (_state != State::Running) return;
    }
}

bool NetworkRunner::Despawn(NetworkObject& object) {
    if (!IsServer() || _state != State::Running) {
        Log::Debug::LogWarning("Only the server despawns networked objects; object " + std::to_string(object.Id()) +
                               " stays");
        return false;
    }
    auto found = _objects.find(object.Id());
    // The pointer comparison makes a second despawn of the same object return false quietly, as
    // the table no longer holds it.
    if (found == _objects.end() || found->second.get() != &object || !object.IsSpawned()) return false;
    if (object.IsSceneObject()) {
        Log::Debug::LogWarning("Scene object " + std::to_string(object.Id()) + " stays: it goes with its session");
        return false;
    }
    auto owned = std::move(found->second);
    _objects.erase(found);
    std::uint32_t id = owned->Id();
    // Interest is forgotten before any behaviour hears of the despawn, so nothing sent from
    // Despawned is addressed to holders of a managed object.
    ForgetObjectInterest(id);
    // Every admitted peer is told, holding the object or not, because every one of them was sent
    // its spawn.
    SendToAll(Channel::Reliable, Message(Type::Despawn, [&](ByteWriter& w) { w.U32(id); }));
    owned->_spawned = false;
    NetworkObject& gone = *owned;
    _despawned.push_back(std::move(owned));
    auto behaviours = gone.Behaviours();
    for (auto& behaviour : behaviours) behaviour->Despawned(gone);
    if (_provider) _provider->ReleaseInstance(*this, gone);
    return true;
}

// Only changes travel: each object's properties are compared with what peers were last
// sent, and the differing ones go in one message per object.
void NetworkRunner::SendChangedProperties() {
    for (auto& [id, object] : _objects) {
        if (!object->IsSpawned()) continue;
        std::vector<std::uint16_t> changed;
        for (std::size_t i = 0; i < object->_values.size(); ++i) {
            // The comparison is made once per tick, so a value changed and changed back in between
            // sends nothing, and several writes to one property send just the last.
            if (object->_values[i] != object->_sentValues[i]) changed.push_back(static_cast<std::uint16_t>(i));
        }
        if (changed.empty()) continue;
        NetworkObject& o = *object;
        std::uint32_t objectId = id;
        auto message = Message(Type::Properties, [&](ByteWriter& w) {
            w.U32(objectId);
            w.U16(static_cast<std::uint16_t>(changed.size()));
            for (std::uint16_t index : changed) {
                w.U16(index);
                w.Bytes(o._values[index]);
            }
        });
        // One copy of the sent values serves all peers, which works because the channel is
        // reliable. Players who do not hold the object miss this message, and GiveWhole makes up
        // for it when they gain it.
        for (std::uint16_t index : changed) o._sentValues[index] = o._values[index];
        SendToHolders(o, Channel::Reliable, message);
    }
}

// ---- remote calls ----

namespace {

// Whether the arguments decode as declared, to the last byte.
bool ArgumentsDecode(const std::vector<RpcArgument>& declared, std::span<const std::uint8_t> args) {
    ByteReader reader(args);
    for (RpcArgument argument : declared) {
        switch (argument) {
            case RpcArgument::Int32:
            case RpcArgument::UInt32:
            case RpcArgument::Float:
            case RpcArgument::Bool:
            case RpcArgument::Player:
                // All five kinds above take one 32-bit field, so a single read steps over any of
                // them; the values themselves are not judged.
                reader.U32();
                break;
            case RpcArgument::Vector3:
                for (int i = 0; i < 3; ++i) reader.F32();
                break;
            case RpcArgument::Quaternion:
                for (int i = 0; i < 4; ++i) reader.F32();
                break;
            case RpcArgument::Text:
                reader.Text();
                break;
            case RpcArgument::Players: {
                std::uint32_t count = reader.U32();
                // A player takes 4 bytes, so with 10 bytes left a count of 2 passes and 3 is
                // refused. Checking first keeps a huge claimed count from driving the loop.
                if (count > reader.Remaining() / 4) return false;
                for (std::uint32_t i = 0; i < count; ++i) reader.U32();
                break;
            }
            case RpcArgument::Bytes:
                reader.Bytes();
                break;
        }
        if (!reader.Ok()) return false;
    }
    // Bytes left over mean that the call was not encoded as declared, so they are refused like
    // missing ones.
    return reader.Ok() && reader.AtEnd();
}

bool HasSource(RpcSources sources, RpcSources role) {
    // Sources are bit flags: a call declared with the bits 01 and 10 has the value 11, and testing
    // it against 10 leaves 10, which is not zero.
    return (static_cast<std::uint8_t>(sources) & static_cast<std::uint8_t>(role)) != 0;
}

}  // namespace

std::vector<std::pair<PeerId, PlayerRef>> NetworkRunner::AdmittedPeers() const {
    // Returned as a separate list, so that callers can run behaviours while walking it even if a
    // connection is added or dropped meanwhile.
    std::vector<std::pair<PeerId, PlayerRef>> peers;
    for (const auto& [peer, connection] : _connections) {
        if (connection->Admitted) peers.emplace_back(peer, connection->Player);
    }
    return peers;
}

PeerId NetworkRunner::PeerOf(PlayerRef player) const {
    for (const auto& [peer, connection] : _connections) {
        if (connection->Admitted && connection->Player == player) return peer;
    }
    // No peer has the number 0, and SendTo skips it, so a player without a connection needs no
    // extra care when sending.
    return 0;
}

NetworkRunner::Connection* NetworkRunner::ConnectionOf(PlayerRef player) {
    for (auto& [peer, connection] : _connections) {
        // The pointer is good until the connection is erased. After any call-back it has to be
        // looked up again, as OnDataFromClient does.
        if (connection->Admitted && connection->Player == player) return connection.get();
    }
    return nullptr;
}

void NetworkRunner::InvokeRpc(NetworkObject& object, int number, PlayerRef source, bool local,
                              std::span<const std::uint8_t> args) {
    // Numbers start at 1, so the caller must have checked that the number lies between 1 and the
    // count of calls; 0 would index far out of range.
    const NetworkRpcInfo& call = object.Type().Calls[static_cast<std::size_t>(number - 1)];
    RpcInfo info{source, local};
    auto behaviours = object.Behaviours();
    for (auto& behaviour : behaviours) behaviour->OnRpc(object, call, info, args);
}

// Inputs: a call of an object of this session; output: it runs where its targets are.
// The sender checks its own authority, size and target here; the server checks them
// again on receipt (OnRpcFromClient), since a client's word is never taken for it.
SendResult NetworkRunner::Rpc(NetworkObject& object, std::string_view callName, std::span<const std::uint8_t> args,
                              PlayerRef target) {
    if (_state != State::Running || !object.IsSpawned()) return SendResult::NotRunning;
    int number = object.CallNumber(callName);
    if (number == 0) {
        Log::Debug::LogError("Object " + std::to_string(object.Id()) + " has no remote call " + std::string(callName));
        return SendResult::UnknownCall;
    }
    const NetworkRpcInfo& call = object.Type().Calls[static_cast<std::size_t>(number - 1)];
    // A host can be both state and input authority of an object, and either role is enough. A
    // proxy is a peer that is neither, so a call open just to proxies is refused to the owner.
    bool isState = IsServer();
    bool isInput = object.HasInputAuthority();
    bool allowed = (isState && HasSource(call.Sources, RpcSources::StateAuthority)) ||
                   (isInput && HasSource(call.Sources, RpcSources::InputAuthority)) ||
                   (!isState && !isInput && HasSource(call.Sources, RpcSources::Proxies));
    if (!allowed) {
        Log::Debug::LogWarning("The remote call " + call.Name + " of object " + std::to_string(object.Id()) +
                               " is refused: this peer lacks its source authority");
        return SendResult::NoSourceAuthority;
    }
    auto objectId = object.Id();
    auto message = Message(Type::Rpc, [&](ByteWriter& w) {
        w.U32(objectId);
        w.U16(static_cast<std::uint16_t>(number));
        w.U32(_localPlayer.RawEncoded);
        w.U32(target.RawEncoded);
        w.Append(args);
    });
    const std::size_t encoded = message.size() - Messages::RpcRoutingBytes;
    if (encoded > static_cast<std::size_t>(_settings.MaxRpcBytes)) {
        Log::Debug::LogWarning("The remote call " + call.Name + " of object " + std::to_string(objectId) + " takes " +
                               std::to_string(encoded) + " bytes, past " + std::to_string(_settings.MaxRpcBytes) +
                               "; not sent");
        return SendResult::TooLarge;
    }
    if (call.Targets == RpcTargets::Player) {
        // A call to one player needs a target. It is checked before the comparison with the local
        // player, which may itself be unset.
        if (target.IsNone()) return SendResult::TargetUnreachable;
        if (target == _localPlayer) {
            Log::Debug::LogWarning("The remote call " + call.Name + " of object " + std::to_string(objectId) +
                                   " is addressed to its sender's own player; not delivered");
            return SendResult::TargetIsSelf;
        }
        if (IsServer()) {
            Connection* connection = ConnectionOf(target);
            // The target must be connected and, unless the call reaches every copy, hold the
            // object, since its copy is otherwise frozen.
            if (connection == nullptr || (!call.ReachesEveryCopy && !Holds(target, object))) {
                return SendResult::TargetUnreachable;
            }
            SendTo(connection->Peer, Channel::Reliable, message);
            return SendResult::Sent;
        }
        // A client cannot see whether the target is connected or holds the object. Sent here means
        // handed to the server, which may still refuse the call.
        SendTo(_serverPeer, Channel::Reliable, message);
        return SendResult::Sent;
    }
    if (call.Targets == RpcTargets::StateAuthority) {
        if (IsServer()) {
            // The server is the state authority, so the target is itself: the call runs here if it
            // is declared invoke-local and nowhere otherwise.
            if (!call.InvokeLocal) return SendResult::TargetIsSelf;
            InvokeRpc(object, number, _localPlayer, true, args);
            return SendResult::InvokedLocallyOnly;
        }
        SendTo(_serverPeer, Channel::Reliable, message);
        return SendResult::Sent;
    }
    // To all: the sender runs it at once when invoke-local; the network copy never
    // comes back to it.
    if (IsServer()) {
        // The server sends straight to the peers. A client sends one copy to the server, which
        // relays it to the others and leaves the client out.
        if (call.ReachesEveryCopy) {
            SendToAll(Channel::Reliable, message);
        } else {
            SendToHolders(object, Channel::Reliable, message);
        }
    } else {
        SendTo(_serverPeer, Channel::Reliable, message);
    }
    if (call.InvokeLocal) InvokeRpc(object, number, _localPlayer, true, args);
    return SendResult::Sent;
}

void NetworkRunner::RefuseFromPeer(const Connection& connection, const std::string& kind, const std::string& line) {
    // Warnings are limited per player and kind, so one noisy client cannot silence the log about
    // another.
    _refusals->Warn(Now(), _settings.RefusalLogIntervalSeconds, connection.Player.RawEncoded, kind, line);
}

// A client's call, checked before anything of it reaches another peer: its size, that it
// decodes (a known object and call), and that its true sender (the connection's player,
// whatever the message claims) holds the call's declared source authority.
void NetworkRunner::OnRpcFromClient(Connection& connection, std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    reader.U8();
    std::uint32_t id = reader.U32();
    std::uint16_t number = reader.U16();
    reader.U32();  // the claimed sender: never trusted
    PlayerRef target = PlayerRef::FromEncoded(reader.U32());
    auto args = reader.Rest();
    PlayerRef sender = connection.Player;
    // Each reason is rate-limited on its own, so that one kind of refusal never hides
    // another of the same sender.
    auto refuse = [&](const char* reason, const std::string& why) {
        RefuseFromPeer(connection, std::string("rpc ") + reason,
                       "Refused a remote call from player " + std::to_string(sender.RawEncoded) + ", object " +
                           std::to_string(id) + ", call " + std::to_string(number) + ": " + why);
    };
    // The subtraction is unsigned: a message shorter than the routing fields would wrap to a huge
    // size. It counts as 0 instead and is then refused because it does not decode.
    const std::size_t encoded = bytes.size() > Messages::RpcRoutingBytes ? bytes.size() - Messages::RpcRoutingBytes : 0;
    if (encoded > static_cast<std::size_t>(_settings.MaxRpcBytes)) {
        refuse("size", std::to_string(encoded) + " bytes, past " + std::to_string(_settings.MaxRpcBytes));
        return;
    }
    // One look at the reader covers all the reads above, as a failed read leaves it failed.
    NetworkObject* object = reader.Ok() ? FindObject(id) : nullptr;
    if (object == nullptr) {
        refuse("object", "it does not decode (unknown object)");
        return;
    }
    if (number == 0 || number > object->Type().Calls.size()) {
        refuse("call", "it does not decode (unknown call)");
        return;
    }
    const NetworkRpcInfo& call = object->Type().Calls[number - 1u];
    // A call that declares no arguments list skips this check, and its behaviours have to deal
    // with whatever bytes arrive.
    if (call.Arguments && !ArgumentsDecode(*call.Arguments, args)) {
        refuse("arguments", "it does not decode (its arguments)");
        return;
    }
    // A client is not the state authority of anything, so that source is not considered, and a
    // call declared for it alone is refused here from any client.
    bool isInput = object->InputAuthority() == sender;
    bool allowed = (isInput && HasSource(call.Sources, RpcSources::InputAuthority)) ||
                   (!isInput && HasSource(call.Sources, RpcSources::Proxies));
    if (!allowed) {
        refuse("source", "its sender lacks the call's source authority");
        return;
    }
    const RpcInfo asked{sender, false};
    // The object's own code is asked last, after the general checks. A single behaviour that
    // declines stops the call for all, before it runs here or goes to another peer.
    for (const auto& behaviour : std::vector(object->Behaviours())) {
        if (!behaviour->AcceptRpc(*object, call, asked, args)) {
            refuse("object refused", "its object refused it");
            return;
        }
    }
    // The message is built anew with the connection's player as the sender, so the receivers see
    // who really called, whatever the incoming bytes claimed.
    auto relay = Message(Type::Rpc, [&](ByteWriter& w) {
        w.U32(id);
        w.U16(number);
        w.U32(sender.RawEncoded);
        w.U32(target.RawEncoded);
        w.Append(args);
    });
    switch (call.Targets) {
        case RpcTargets::StateAuthority:
            InvokeRpc(*object, number, sender, false, args);
            break;
        case RpcTargets::All:
            if (call.ReachesEveryCopy) {
                // The sending peer is left out, since an invoke-local call has already run there.
                SendToAll(Channel::Reliable, relay, connection.Peer);
            } else {
                SendToHolders(*object, Channel::Reliable, relay, connection.Peer);
            }
            InvokeRpc(*object, number, sender, false, args);
            break;
        case RpcTargets::Player: {
            if (target == sender) {
                refuse("target", "it is addressed to its sender");
                return;
            }
            // A host's player has no connection, so a call for it runs here. The test for a real
            // player keeps a server without one from taking calls meant for others.
            if (target == _localPlayer && _localPlayer.IsRealPlayer()) {
                InvokeRpc(*object, number, sender, false, args);
                return;
            }
            Connection* to = ConnectionOf(target);
            if (to == nullptr) {
                refuse("target", "its target is not in the session");
                return;
            }
            // A player not holding the object has no live copy to run it on.
            if (!call.ReachesEveryCopy && !Holds(target, *object)) return;
            SendTo(to->Peer, Channel::Reliable, relay);
            break;
        }
    }
}

// ---- reliable data ----

void NetworkRunner::DeliverData(PlayerRef source, ReliableKey key, std::span<const std::uint8_t> data) {
    Raise([&](INetworkRunnerCallbacks& c) { c.OnReliableDataReceived(*this, source, key, data); });
}

SendResult NetworkRunner::SendReliableDataToServer(ReliableKey key, std::span<const std::uint8_t> data) {
    if (_state != State::Running) return SendResult::NotRunning;
    if (data.size() > static_cast<std::size_t>(_settings.MaxReliablePayloadBytes)) {
        Log::Debug::LogWarning("Reliable data of " + std::to_string(data.size()) + " bytes is past " +
                               std::to_string(_settings.MaxReliablePayloadBytes) + "; not sent");
        return SendResult::TooLarge;
    }
    // On the server the data goes straight to its own call-backs, with its local player as the
    // source.
    if (IsServer()) {
        DeliverData(_localPlayer, key, data);
        return SendResult::InvokedLocallyOnly;
    }
    SendTo(_serverPeer, Channel::Reliable, Message(Type::Data, [&](ByteWriter& w) {
               // No player is named as the target, which OnDataFromClient takes to mean the server
               // itself.
               w.U32(0);
               w.U32(_localPlayer.RawEncoded);
               w.I32(key.A), w.I32(key.B), w.I32(key.C), w.I32(key.D);
               w.Bytes(data);
           }));
    return SendResult::Sent;
}

SendResult NetworkRunner::SendReliableDataToPlayer(PlayerRef player, ReliableKey key,
                                                   std::span<const std::uint8_t> data) {
    if (_state != State::Running) return SendResult::NotRunning;
    if (data.size() > static_cast<std::size_t>(_settings.MaxReliablePayloadBytes)) {
        Log::Debug::LogWarning("Reliable data of " + std::to_string(data.size()) + " bytes is past " +
                               std::to_string(_settings.MaxReliablePayloadBytes) + "; not sent");
        return SendResult::TooLarge;
    }
    // Refused before the comparison below, because a server without its own player could otherwise
    // match an empty reference.
    if (player.IsNone()) return SendResult::TargetUnreachable;
    // A host's data for its own player is delivered here.
    if (player == _localPlayer) {
        if (!IsServer()) return SendResult::TargetIsSelf;
        DeliverData(_localPlayer, key, data);
        return SendResult::InvokedLocallyOnly;
    }
    auto message = Message(Type::Data, [&](ByteWriter& w) {
        w.U32(player.RawEncoded);
        w.U32(_localPlayer.RawEncoded);
        w.I32(key.A), w.I32(key.B), w.I32(key.C), w.I32(key.D);
        w.Bytes(data);
    });
    // The server knows whether the player is connected and says so. A client gets Sent as soon as
    // the message is on its way to the server.
    if (IsServer()) {
        Connection* connection = ConnectionOf(player);
        if (connection == nullptr) return SendResult::TargetUnreachable;
        SendTo(connection->Peer, Channel::Reliable, message);
    } else {
        SendTo(_serverPeer, Channel::Reliable, message);
    }
    return SendResult::Sent;
}

// A client's data: within its limit, then delivered here or relayed with the sender the
// server saw, whatever the message claims.
void NetworkRunner::OnDataFromClient(Connection& connection, std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    reader.U8();
    PlayerRef target = PlayerRef::FromEncoded(reader.U32());
    reader.U32();  // the claimed sender: never trusted
    ReliableKey key{reader.I32(), reader.I32(), reader.I32(), reader.I32()};
    auto data = reader.Bytes();
    PlayerRef sender = connection.Player;
    auto refuse = [&](const char* reason, const std::string& why) {
        RefuseFromPeer(connection, std::string("data ") + reason,
                       "Refused reliable data from player " + std::to_string(sender.RawEncoded) + ": " + why);
    };
    // Trailing bytes are refused as well, so the message must be exactly the fields above.
    if (!reader.Ok() || !reader.AtEnd()) {
        refuse("decode", "it does not decode");
        return;
    }
    if (data.size() > static_cast<std::size_t>(_settings.MaxReliablePayloadBytes)) {
        refuse("size",
               std::to_string(data.size()) + " bytes, past " + std::to_string(_settings.MaxReliablePayloadBytes));
        return;
    }
    // Data without a target, or for the host's own player, ends here and does not go through the
    // relay call-back.
    if (target.IsNone() || (target == _localPlayer && _localPlayer.IsRealPlayer())) {
        DeliverData(sender, key, data);
        return;
    }
    if (target == sender) {
        refuse("target", "it is addressed to its sender");
        return;
    }
    Connection* to = ConnectionOf(target);
    if (to == nullptr) {
        refuse("target", "its target is not in the session");
        return;
    }
    // The call-back stands on the left of the conjunction, so each handler is asked even after one
    // has said no, and one refusal is enough to stop the relay.
    bool relay = true;
    Raise(
        [&](INetworkRunnerCallbacks& c) { relay = c.OnReliableDataRelay(*this, sender, target, key, data) && relay; });
    if (!relay) return;
    // Looked up a second time because a handler may have caused the target to be dropped, which
    // would leave the earlier pointer dangling.
    to = ConnectionOf(target);
    if (to == nullptr) return;
    SendTo(to->Peer, Channel::Reliable, Message(Type::Data, [&](ByteWriter& w) {
               w.U32(target.RawEncoded);
               w.U32(sender.RawEncoded);
               w.I32(key.A), w.I32(key.B), w.I32(key.C), w.I32(key.D);
               w.Bytes(data);
           }));
}

// A peer that stops reading would make the server hold ever more for it: past
// MaxPeerBacklogBytes it is dropped with ConnectionTimeout, and its leave reported.
void NetworkRunner::DropBackloggedPeers() {
    if (!_transport) return;
    // Collected first and dropped afterwards, since OnPeerGone erases from the table being walked.
    // The limit itself is still allowed: with 1000, a peer with 1000 bytes waiting stays and one
    // with 1001 goes.
    std::vector<PeerId> drop;
    for (auto& [peer, connection] : _connections) {
        if (_transport->BacklogBytes(peer) > static_cast<std::size_t>(_settings.MaxPeerBacklogBytes))
            drop.push_back(peer);
    }
    for (PeerId peer : drop) {
        auto found = _connections.find(peer);
        Log::Debug::LogWarning("Player " + std::to_string(found->second->Player.RawEncoded) +
                               " is dropped: " + std::to_string(_transport->BacklogBytes(peer)) +
                               " bytes wait for it, past " + std::to_string(_settings.MaxPeerBacklogBytes));
        _transport->Disconnect(peer, Messages::CloseWord(static_cast<int>(SessionShutdownReason::ConnectionTimeout)));
        // The leave is reported now and not when the transport confirms it. If a disconnect event
        // for this peer follows, OnPeerGone finds no connection and returns, so the leave is not
        // reported twice.
        OnPeerGone(peer);
    }
}

}  // namespace Platform::Net
