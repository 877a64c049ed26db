#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/IGameAuthStateContainer.h"
#include "game/multiplayer/api/ConnectionStatusEventArgs.h"
#include "game/multiplayer/api/GameServerRetryConfig.h"
#include "game/multiplayer/api/JoinGameWorldStateEventArgs.h"
#include "game/multiplayer/api/MultiplayerLocalizationDatabase.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/IGameLoadingContextService.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/ui/api/ILoadingPopup.h"
#include "game/ui/api/INotificationService.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Multiplayer {

// Tells the player how the link to the game server stands: short notices while a session
// is joined, the loading popup over the screen when the connection drops, and, while a
// session start is under way, a countdown notice once a second in place of that popup.
//   inputs: the join's states, the connection status, the game state, the sign-in state;
//   state:  the operation id of the popup it showed, the running countdown's cancellation;
//   output: the notices, the popup shown and dismissed.
// Without the multiplayer module (single player) there is no session to tell of, and it
// subscribes to nothing.
class GameServerConnectionStatusUI : public Game::World::CompositeSubscriberComponent {
public:
    static constexpr float ConnectNoticeSeconds = 24.0f;
    static constexpr float ConnectedNoticeSeconds = 3.0f;
    static constexpr float CountdownNoticeSeconds = 1.5f;

    const std::string& LoadingOperationId() const { return _operationId; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<void> OnJoinGameWorldState(std::shared_ptr<const JoinGameWorldStateEventArgs> args,
                                                     Platform::Async::CancellationToken cancellation);
    void OnConnectionStatus(const ConnectionStatusEventArgs& args);
    void OnGameLoadState(const Game::Startup::GameLoadStateChangeEventArgs& args);
    void OnAuthState(const Game::Auth::GameAuthStateChangeEventArgs& args);
    void StartCountdown(Platform::Async::CancellationToken cancellation);
    void CancelCountdown();
    void DismissPopup();
    void Notify(const std::string& text, float lifetime);
    // Inputs: the retry asset's delay and time-out; state: the seconds left; output: one
    // notice a second until none are left or the countdown is cancelled.
    static Platform::Async::Task<void> RunCountdown(GameServerConnectionStatusUI* self,
                                                    Platform::Async::CancellationToken cancellation);

    std::shared_ptr<Platform::Bus::IAsyncSubscriber<ConnectionStatusEventArgs>> _connectionStates;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<JoinGameWorldStateEventArgs>> _joinStates;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>> _gameStates;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>> _authStates;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Game::Auth::IGameAuthStateContainer> _authStateContainer;
    std::shared_ptr<MultiplayerLocalizationDatabase> _texts;
    std::shared_ptr<GameServerRetryConfig> _retryConfig;
    std::shared_ptr<Game::UI::ILoadingPopup> _loadingPopup;
    std::shared_ptr<Game::UI::INotificationService> _notifications;
    std::shared_ptr<Game::Startup::IGameLoadingContextService> _loadingContext;
    std::string _operationId;
    std::unique_ptr<Platform::Async::CancellationTokenSource> _countdown;
};

}  // namespace Game::Multiplayer
