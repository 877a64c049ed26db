/*
 * Turns the call-backs of one network session into the game's own events and a single connection
 * status. The runner is made at construction, reports here once InitializeAsync has registered
 * this component, and is destroyed with it. Joins and leaves go on to the spawner, and on a server
 * a joined player also waits in a pending list until the id map holds its id, when Update
 * announces it. The id map, filled at joins and by data announcements, also feeds the leave event
 * and the periodic list of ids. One flag, set when the runner is already ending the session, keeps
 * LeaveSession from replacing the runner's reason with its own.
 */
#include "game/multiplayer/Session/MultiplayerNetworkRunner.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkSettings.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/gameservices/api/Session/NetworkUtils.h"
#include "game/multiplayer/Gameplay/NetworkPlayerInfo.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"

namespace Game::Multiplayer {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Log::Debug;
using Platform::Net::PlayerRef;
using Platform::Net::SessionShutdownReason;

namespace {
// Log text only: a raw value of 3 gives "Player:3".
std::string Describe(PlayerRef player) { return fmt::format("Player:{}", player.RawEncoded); }
}  // namespace

// The publishers come from TryResolve and are tested before each publish, so a container without a
// broker only loses that event. The spawner is used without a test on every join and leave, hence
// Resolve.
void MultiplayerNetworkRunner::OnConstruct() {
    Platform::Di::IObjectResolver& resolver = Resolver();
    auto settings = resolver.TryResolve<Platform::Net::NetworkSettings>();
    _runner = std::make_unique<Platform::Net::NetworkRunner>(settings ? *settings : Platform::Net::NetworkSettings());
    _spawner = resolver.Resolve<IMultiplayerPlayerSpawner>();
    _statusPublisher = resolver.TryResolve<Platform::Bus::IAsyncPublisher<ConnectionStatusEventArgs>>();
    _leftPublisher = resolver.TryResolve<Platform::Bus::IPublisher<NetworkPlayerLeftEventArgs>>();
    _pendingPublisher = resolver.TryResolve<Platform::Bus::IPublisher<PendingNetworkPlayerAddedEventArgs>>();
    _backfillPublisher = resolver.TryResolve<Platform::Bus::IPublisher<UpdateBackfillEventArgs>>();
    // Nobody awaits this loop and it holds a plain pointer to this component, so the token must be
    // the component's own: its cancellation is what ends the loop.
    PublishUserIdsPeriodically(this, GetDestroyCancellationToken()).Forget();
}

// Both handlers capture this, so the returned subscriptions must not outlive the component. An
// event with no subscriber in the container is left out of the list.
std::vector<Platform::Bus::Subscription> MultiplayerNetworkRunner::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    if (auto data = Resolver().TryResolve<Platform::Bus::ISubscriber<NetworkPlayerDataSentEventArgs>>()) {
        subscriptions.push_back(
            data->Subscribe([this](const NetworkPlayerDataSentEventArgs& args) { OnPlayerDataReceived(args); }));
    }
    if (auto auth = Resolver().TryResolve<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>>()) {
        subscriptions.push_back(auth->Subscribe([this](const Game::Auth::GameAuthStateChangeEventArgs& args) {
            if (args.State != Game::Auth::GameAuthState::SignedOut) return;
            Debug::Log("Signed out of game, leaving session");
            LeaveSession();
        }));
    }
    return subscriptions;
}

void MultiplayerNetworkRunner::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    if (_runner) {
        // The session ends with its object; nothing of it reaches this component after.
        _runner->RemoveCallbacks(this);
        // The null left here is what Update, LeaveSession and OnPlayerDataReceived test, so a late
        // call to them does nothing to a session.
        _runner.reset();
    }
}

// Throws both before OnConstruct and after OnDestroy, since the pointer is null in either case.
Platform::Net::NetworkRunner& MultiplayerNetworkRunner::NetworkRunner() {
    if (!_runner) throw std::logic_error("The network runner component was not injected");
    return *_runner;
}

Task<MultiplayerOperationResult<bool>> MultiplayerNetworkRunner::InitializeAsync(CancellationToken) {
    // Input is provided through the call-backs; the runner asks every registered target.
    if (!_registered) {
        NetworkRunner().AddCallbacks(this);
        // A second call finds the flag set and does not add the same target again, yet still
        // reports success.
        _registered = true;
    }
    co_return MultiplayerOperationResult<bool>::FromResult(true);
}

void MultiplayerNetworkRunner::OnPlayerJoined(Platform::Net::NetworkRunner& runner, PlayerRef player) {
    Debug::Log(fmt::format("OnPlayerJoined: {}", Describe(player)));
    if (player.IsNone()) {
        Debug::LogError("OnPlayerJoined: Received an invalid PlayerRef (None). Aborting player processing.");
        return;
    }
    // The player becomes pending whether or not an id is found below; without one it stays in the
    // list and is looked up again each frame.
    if (runner.IsServer()) {
        _pendingPlayers.push_back(player);
        // The id is the one the player's join ticket was issued to, not one it claims.
        if (auto identity = runner.GetPlayerIdentity(player); identity && !identity->PlayerId.empty()) {
            _playerIds[player] = identity->PlayerId;
        }
    }
    _spawner->ProcessJoinedPlayer(runner, player);
    // Every join asks for Connected, but SetStatus publishes changes only: three joins in a row
    // give one event.
    SetStatus(ConnectionStatus::Connected, {});
}

void MultiplayerNetworkRunner::OnPlayerLeft(Platform::Net::NetworkRunner& runner, PlayerRef player) {
    Debug::Log(fmt::format("OnPlayerLeft: {}", Describe(player)));
    if (runner.IsServer()) {
        // The event needs the id, so it is published before the entry is erased. A player without
        // a filed id leaves with no event.
        if (auto found = _playerIds.find(player); found != _playerIds.end()) {
            if (_leftPublisher) _leftPublisher->Publish(NetworkPlayerLeftEventArgs{player, found->second});
            _playerIds.erase(found);
        }
    }
    // A leaver is never announced later.
    std::erase(_pendingPlayers, player);
    // This is the erase that counts on a client; on a server the entry is already gone and erasing
    // a missing key does nothing.
    _playerIds.erase(player);
    _spawner->ProcessLeftPlayer(runner, player);
}

void MultiplayerNetworkRunner::OnShutdown(Platform::Net::NetworkRunner&, SessionShutdownReason reason) {
    const auto text = Game::GameServices::NetworkUtils::ShutdownReasonToHuman(reason);
    // A normal shutdown has no texts.
    const std::string title = text.Title.value_or("");
    const std::string message = text.Message.value_or("");
    Debug::Log("OnShutdown " + title + " " + message);
    // The event carries the message and the reason; the title goes to the log only.
    SetStatus(ConnectionStatus::Disconnected, message, reason);
}

void MultiplayerNetworkRunner::OnPlayerDataReceived(const NetworkPlayerDataSentEventArgs& data) {
    if (data.SourcePlayerRef.IsNone()) {
        Debug::LogError("OnPlayerDataReceived: Received data for an invalid PlayerRef (None).");
        return;
    }
    // Covers a runner that exists but has no running session as well as one already destroyed.
    if (!_runner || !_runner->IsRunning()) {
        Debug::LogError("OnPlayerDataReceived: NetworkRunner is null.");
        return;
    }
    ApplyPlayerData(*_runner, _playerIds, data);
}

// Works only on the runner and map it is given and touches no component state. Failures are logged
// here and not thrown back into the bus that delivered the announcement.
void MultiplayerNetworkRunner::ApplyPlayerData(Platform::Net::NetworkRunner& runner,
                                               std::map<PlayerRef, std::string>& playerIds,
                                               const NetworkPlayerDataSentEventArgs& data) {
    const PlayerRef player = data.SourcePlayerRef;
    try {
        Debug::Log(fmt::format("{}: identity of {}", LogPrefix, Describe(player)));
        const std::vector<PlayerRef> active = runner.ActivePlayers();
        const bool present = std::find(active.begin(), active.end(), player) != active.end();
        // A late announcement of a leaver files nothing.
        const bool checkedId = runner.IsServer() && runner.GetPlayerIdentity(player).has_value();
        // With a checked connection filed as "A", an announcement of "B" leaves "A" on the server.
        // On a client checkedId is false, so the same announcement files "B".
        if (present && !(checkedId && playerIds.contains(player))) playerIds[player] = data.PlayerId;
        // Only the server writes the character's identity; its copies follow its state.
        if (!runner.IsServer()) return;
        // The id filed above stays even when the character is not found.
        Platform::Net::NetworkObject* object = runner.GetPlayerObject(player);
        if (!object) {
            Debug::LogWarning(
                fmt::format("{}: Failed to get player object for PlayerRef {}.", LogPrefix, Describe(player)));
            return;
        }
        // A missing binding also yields a null info, so the one test below covers both cases.
        auto* binding = NetworkObjectComponent::Of(*object);
        auto* info = binding ? binding->GetComponent<NetworkPlayerInfo>() : nullptr;
        if (!info) {
            Debug::LogWarning(
                fmt::format("{}: IPlayerInfo component not found for PlayerRef {}.", LogPrefix, Describe(player)));
            return;
        }
        try {
            if (info->ApplyAnnouncement(data)) {
                Debug::Log(fmt::format("{}: identity of {} set on its character", LogPrefix, Describe(player)));
            }
        } catch (const std::exception& error) {
            Debug::LogError(std::string("OnPlayerDataReceived: Exception occurred while assigning player data: ") +
                            error.what());
        }
    } catch (const std::exception& error) {
        Debug::LogError(std::string("OnPlayerDataReceived: Exception occurred while processing player data: ") +
                        error.what());
    }
}

void MultiplayerNetworkRunner::OnConnectRequest(Platform::Net::NetworkRunner&, Platform::Net::NetworkConnectRequest&) {
    SetStatus(ConnectionStatus::Connecting, {});
}

void MultiplayerNetworkRunner::OnConnectFailed(Platform::Net::NetworkRunner&, SessionShutdownReason reason) {
    Debug::Log(fmt::format("OnConnectFailed: {}", static_cast<int>(reason)));
    // The failed start ends its session itself, with this reason.
    _shutdownUnderWay = true;
    // The flag is set before this publish, so a subscriber that reacts by signing out cannot end
    // the session with another reason.
    SetStatus(ConnectionStatus::Failed, {});
    LeaveSession();
}

void MultiplayerNetworkRunner::OnDisconnectedFromServer(Platform::Net::NetworkRunner&, SessionShutdownReason reason) {
    Debug::Log(fmt::format("OnDisconnectedFromServer: {}", static_cast<int>(reason)));
    // The runner ends the session with this reason right after this report; leaving here
    // would end it first with another.
    _shutdownUnderWay = true;
    LeaveSession();
}

// Connect failure and loss of the server set the flag before they call this, so only a sign-out
// reaches Shutdown. The flag is never cleared: one component serves one session.
void MultiplayerNetworkRunner::LeaveSession() {
    if (!_runner || !_runner->IsRunning() || _shutdownUnderWay) return;
    _runner->Shutdown(SessionShutdownReason::InvalidAuthentication);
}

// Any status may follow any other; only a repeat is dropped, after it is logged. The new status is
// stored before the publish, so a subscriber that reads Status() sees it, and one that sets the
// same status again causes no second event.
void MultiplayerNetworkRunner::SetStatus(ConnectionStatus status, std::string message,
                                         std::optional<SessionShutdownReason> reason) {
    Debug::Log(fmt::format("Connection status {} -> {}", ToString(_status), ToString(status)));
    if (status == _status) return;
    _status = status;
    if (!_statusPublisher) return;
    // The event gets a plain pointer to the runner; ownership stays with this component.
    ConnectionStatusEventArgs args(status, _runner.get(), std::move(message));
    args.Reason = reason;
    _statusPublisher->Publish(std::make_shared<const ConnectionStatusEventArgs>(std::move(args)), {});
}

void MultiplayerNetworkRunner::Update() {
    if (_runner && _runner->IsRunning() && _runner->IsServer()) AddPendingPlayersToBackfill();
}

// Erasing inside the first loop would invalidate its iterators, so finished players are collected
// and removed afterwards. With A, B and C pending and ids for A and C, those two are published and
// B waits for a later frame.
void MultiplayerNetworkRunner::AddPendingPlayersToBackfill() {
    std::vector<PlayerRef> announced;
    for (const PlayerRef player : _pendingPlayers) {
        if (player.IsNone()) {
            Debug::LogWarning("AddPendingPlayersToBackfill: Encountered an invalid PlayerRef (None). Skipping.");
            // Counted as done so that it is removed; otherwise the warning would repeat every
            // frame.
            announced.push_back(player);
            continue;
        }
        auto found = _playerIds.find(player);
        if (found == _playerIds.end()) continue;
        if (_pendingPublisher) _pendingPublisher->Publish(PendingNetworkPlayerAddedEventArgs{player, found->second});
        // Reached without a publisher too, so the list still empties.
        announced.push_back(player);
    }
    for (const PlayerRef player : announced) std::erase(_pendingPlayers, player);
}

// Inputs: the component's life. Output: UpdateBackfillEventArgs every UserIdPublishInterval
// of game time, the first one interval after construction, until the component goes.
Task<void> MultiplayerNetworkRunner::PublishUserIdsPeriodically(MultiplayerNetworkRunner* self,
                                                                CancellationToken lifetime) {
    while (!lifetime.IsCancellationRequested()) {
        // The loop relies on this wait not returning normally once the lifetime is cancelled,
        // because self is read right after it with no second test.
        co_await Platform::Async::Delay(UserIdPublishInterval, lifetime);
        UpdateBackfillEventArgs args;
        for (const auto& [player, id] : self->_playerIds) args.PlayerIds.push_back(id);
        // Published even with no ids, so a listener also learns that the list has become empty;
        // only the log line below is skipped then.
        if (self->_backfillPublisher) self->_backfillPublisher->Publish(args);
        if (!args.PlayerIds.empty()) {
            std::string joined;
            for (const auto& id : args.PlayerIds) joined += (joined.empty() ? "" : " ") + id;
            Debug::Log("User IDs: " + joined);
        }
    }
}

}  // namespace Game::Multiplayer
