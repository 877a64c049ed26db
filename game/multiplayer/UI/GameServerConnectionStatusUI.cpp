/*
 * Turns join, connection, game and sign-in events into notices and one loading popup. OnConstruct
 * resolves the services, SubscribeToEvents wires the handlers, and the handlers share two pieces
 * of state: the id of the last popup shown and the cancellation of the running countdown. A
 * starting network game begins the countdown, which takes the popup down after a delay and then
 * gives a notice each second. A disconnect goes the other way, showing the popup and stopping the
 * countdown, and a game that is ready or in error ends both.
 */
#include "game/multiplayer/UI/GameServerConnectionStatusUI.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "Platform/Async/Async.h"
#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "base/utils/CompositeFormat.h"

namespace Game::Multiplayer {

using Game::Startup::GameState;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;

namespace {

constexpr const char* LogPrefix = "GameServerConnectionStatusUI: ";

void Trace(const std::string& line) { Platform::Log::Debug::Log(LogPrefix + line); }

// For the trace only. A value outside the listed states falls through the switch to "Unknown".
const char* StateName(JoinGameWorldState state) {
    switch (state) {
        case JoinGameWorldState::FetchServerAllocation:
            return "FetchServerAllocation";
        case JoinGameWorldState::PollingForMatchmakerTicket:
            return "PollingForMatchmakerTicket";
        case JoinGameWorldState::StartingNetworkGame:
            return "StartingNetworkGame";
        case JoinGameWorldState::Joined:
            return "Joined";
        case JoinGameWorldState::Failed:
            return "Failed";
    }
    return "Unknown";
}

// The whole seconds between the popup's delay and the time-out, cut toward zero; none for a
// time-out not past the delay (or not a number).
int SecondsLeft(const GameServerRetryConfig& config) {
    // Subtracted as doubles and cut, not rounded: a time-out of 30 with a delay of 5.5 leaves
    // 24.5, so 24 seconds.
    const double left = std::trunc(static_cast<double>(config.ConnectTimeoutDuration) -
                                   static_cast<double>(config.ReconnectPopupDisplayDelay));
    // Tested before the cast below, since converting a double that is not finite or does not fit
    // an int is undefined. An infinite time-out therefore gives no countdown at all.
    if (!std::isfinite(left) || left <= 0.0) return 0;
    // A time-out of more than a day is no countdown a player watches.
    return left > 86400.0 ? 86400 : static_cast<int>(left);
}

}  // namespace

void GameServerConnectionStatusUI::OnConstruct() {
    // Registered by the multiplayer module only.
    _connectionStates = Resolver().TryResolve<Platform::Bus::IAsyncSubscriber<ConnectionStatusEventArgs>>();
    _joinStates = Resolver().TryResolve<Platform::Bus::IAsyncSubscriber<JoinGameWorldStateEventArgs>>();
    _texts = Resolver().TryResolve<MultiplayerLocalizationDatabase>();
    _retryConfig = Resolver().TryResolve<GameServerRetryConfig>();
    // Leaves the services below null. SubscribeToEvents makes the same test, so without these two
    // sources no handler is wired that would use them.
    if (!_connectionStates || !_joinStates) return;
    _gameStates = Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
    _authStates = Resolver().Resolve<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>>();
    _stateContainer = Resolver().Resolve<Game::Startup::IStateContainer>();
    _authStateContainer = Resolver().Resolve<Game::Auth::IGameAuthStateContainer>();
    _loadingPopup = Resolver().Resolve<Game::UI::ILoadingPopup>();
    _notifications = Resolver().Resolve<Game::UI::INotificationService>();
    _loadingContext = Resolver().Resolve<Game::Startup::IGameLoadingContextService>();
    // Default texts and retry settings stand in when none are registered, because the handlers and
    // the countdown use both pointers without a null check.
    if (!_texts) _texts = std::make_shared<MultiplayerLocalizationDatabase>();
    if (!_retryConfig) _retryConfig = std::make_shared<GameServerRetryConfig>();
}

std::vector<Platform::Bus::Subscription> GameServerConnectionStatusUI::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    if (!_connectionStates || !_joinStates || !_gameStates || !_authStates) return subscriptions;
    subscriptions.push_back(SubscribeAsync<JoinGameWorldStateEventArgs>(
        *_joinStates, [this](std::shared_ptr<const JoinGameWorldStateEventArgs> args, CancellationToken cancellation) {
            // The join handler alone passes its cancellation on, as the countdown it starts is
            // linked to it. The others finish their work before they return.
            return OnJoinGameWorldState(std::move(args), std::move(cancellation));
        }));
    subscriptions.push_back(SubscribeAsync<ConnectionStatusEventArgs>(
        *_connectionStates, [this](std::shared_ptr<const ConnectionStatusEventArgs> args, CancellationToken) {
            OnConnectionStatus(*args);
            return Platform::Async::CompletedTask();
        }));
    subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
        *_gameStates,
        [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args, CancellationToken) {
            OnGameLoadState(*args);
            return Platform::Async::CompletedTask();
        }));
    subscriptions.push_back(
        _authStates->Subscribe([this](const Game::Auth::GameAuthStateChangeEventArgs& args) { OnAuthState(args); }));
    return subscriptions;
}

void GameServerConnectionStatusUI::OnDestroy() {
    // The countdown works through a plain pointer to this component, so it has to be cancelled
    // when the component goes.
    CompositeSubscriberComponent::OnDestroy();
    CancelCountdown();
}

Task<void> GameServerConnectionStatusUI::OnJoinGameWorldState(std::shared_ptr<const JoinGameWorldStateEventArgs> args,
                                                              CancellationToken cancellation) {
    const JoinGameWorldState state = args->State;
    Trace(std::string("join game world state change to ") + StateName(state));
    // Two of the states speak to the player; the rest are only traced. The connect notice may
    // stand for 24 seconds, to cover the wait for a ticket, the connected one for 3.
    if (state == JoinGameWorldState::PollingForMatchmakerTicket) {
        Notify(_texts->ConnectToGameServerMessage.GetValue(), ConnectNoticeSeconds);
    } else if (state == JoinGameWorldState::StartingNetworkGame) {
        Notify(_texts->GameServerConnectedMessage.GetValue(), ConnectedNoticeSeconds);
        StartCountdown(std::move(cancellation));
    }
    return Platform::Async::CompletedTask();
}

void GameServerConnectionStatusUI::OnConnectionStatus(const ConnectionStatusEventArgs& args) {
    Trace("connection status change to " + std::to_string(static_cast<int>(args.Status)));
    // The popup is for a lost connection during play or loading: a player who is not signed in, or
    // a game already in its error state, gets none.
    if (args.Status != ConnectionStatus::Disconnected) return;
    if (_authStateContainer->GameAuthState() != Game::Auth::GameAuthState::SignedIn) return;
    if (_stateContainer->GameState() == GameState::Error) return;
    const std::optional<Game::Startup::GameLoadingContext> context = _loadingContext->GameLoadingContext();
    // No loading context counts as no given match, which selects the plain disconnected text.
    const bool givenMatch = context.has_value() && context->JoinGivenMatch();
    _operationId = _loadingPopup->Show(
        givenMatch ? _texts->JoinGivenMatchMessage.GetValue() : _texts->DisconnectedMessage.GetValue(), false);
    // A countdown left running would dismiss the popup just shown. With a delay of 5 seconds and a
    // disconnect 2 seconds in, it would be gone after 3.
    CancelCountdown();
}

void GameServerConnectionStatusUI::OnGameLoadState(const Game::Startup::GameLoadStateChangeEventArgs& args) {
    Trace(std::string("game load state change to ") + Game::Startup::ToString(args.GameState()));
    // These two states end the wait for a server, one in failure and one in success. Other states
    // leave the popup and the countdown as they are.
    if (args.GameState() != GameState::Error && args.GameState() != GameState::GameReady) return;
    CancelCountdown();
    DismissPopup();
}

void GameServerConnectionStatusUI::OnAuthState(const Game::Auth::GameAuthStateChangeEventArgs& args) {
    Trace("auth state change to " + std::to_string(static_cast<int>(args.State)));
    if (args.State == Game::Auth::GameAuthState::SignedOut) DismissPopup();
}

void GameServerConnectionStatusUI::DismissPopup() {
    // An empty id means no popup has been shown yet. The id is kept after a dismissal, so Dismiss
    // can get the same one again on a later call.
    if (_loadingPopup && !_operationId.empty()) _loadingPopup->Dismiss(_operationId);
}

void GameServerConnectionStatusUI::Notify(const std::string& text, float lifetime) {
    _notifications->Info(text, Game::UI::NotificationFlags::AutoDismiss, lifetime);
}

void GameServerConnectionStatusUI::CancelCountdown() {
    if (!_countdown) return;
    // Taken out of the member before Cancel, so that code which Cancel sets off and which comes
    // back here finds no countdown and returns at once.
    std::unique_ptr<CancellationTokenSource> running = std::move(_countdown);
    running->Cancel();
}

// Linked to the handler's cancellation and to this component's life: the handler's own
// link ends with the handler, the countdown runs on.
void GameServerConnectionStatusUI::StartCountdown(CancellationToken cancellation) {
    // One countdown at a time: two would mix their numbers in the notices.
    CancelCountdown();
    _countdown = std::make_unique<CancellationTokenSource>(
        CancellationTokenSource::CreateLinkedTokenSource({std::move(cancellation), GetDestroyCancellationToken()}));
    Trace("countdown started");
    // Not awaited, so the join handler returns at once instead of lasting as long as the
    // countdown. The token goes by value and stays with the coroutine when _countdown is replaced.
    Platform::Async::Forget(RunCountdown(this, _countdown->Token()));
}

Task<void> GameServerConnectionStatusUI::RunCountdown(GameServerConnectionStatusUI* self,
                                                      CancellationToken cancellation) {
    try {
        // A negative delay becomes 0. So does one that is not a number, because std::max gives
        // back its first argument when the comparison is false; swapping the arguments would lose
        // that.
        const double delay = std::max(0.0, static_cast<double>(self->_retryConfig->ReconnectPopupDisplayDelay));
        co_await Platform::Async::Delay(delay, cancellation);
        // The popup gives way before the first notice, and also when no seconds are left to count.
        self->DismissPopup();
        int secondsLeft = SecondsLeft(*self->_retryConfig);
        // With a delay of 5 and a time-out of 30 the notices run from 25 down to 1, and the loop
        // ends about 30 seconds after the start.
        while (secondsLeft > 0 && !cancellation.IsCancellationRequested()) {
            self->Notify(Base::Utils::CompositeFormat::Format(self->_texts->WaitMessage.GetValue(), secondsLeft),
                         CountdownNoticeSeconds);
            // A notice is given 1.5 seconds and the next follows after 1, so they overlap and
            // leave no gap.
            co_await Platform::Async::Delay(1.0, cancellation);
            --secondsLeft;
        }
        Trace("countdown ended");
    } catch (const Platform::Async::OperationCanceledException&) {
        Trace("countdown cancelled");
    }
}

}  // namespace Game::Multiplayer
