/*
 * Keeps the last server information received and paints its player count on the label. Each
 * trigger, whether a report, the game becoming ready or the component being enabled, ends in
 * Repaint, which does nothing until a report has come.
 */
#include "game/multiplayer/UI/PlayerCountDisplay.h"

#include <string>

#include "Platform/Async/Task.h"

namespace Game::Multiplayer {

void PlayerCountDisplay::OnConstruct() {
    // Registered by the multiplayer module only.
    _serverInfos = Resolver().TryResolve<Platform::Bus::ISubscriber<ServerInfoChangeEventArgs>>();
    _gameStates = Resolver().TryResolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
}

std::vector<Platform::Bus::Subscription> PlayerCountDisplay::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    // Without server reports there is no count to paint, so the game state is not followed either.
    if (!_serverInfos) return subscriptions;
    subscriptions.push_back(_serverInfos->Subscribe([this](const ServerInfoChangeEventArgs& args) {
        // Stored before painting, since Repaint reads the member and later triggers paint from it
        // again.
        _serverInfo = args.ServerInfo;
        Repaint();
    }));
    if (_gameStates) {
        subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
            *_gameStates, [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
                                 Platform::Async::CancellationToken) {
                if (args->GameState() == Game::Startup::GameState::GameReady) Repaint();
                return Platform::Async::CompletedTask();
            }));
    }
    return subscriptions;
}

void PlayerCountDisplay::OnEnable() {
    CompositeSubscriberComponent::OnEnable();
    Repaint();
}

void PlayerCountDisplay::Repaint() {
    // A default value stands for no report yet, so a report equal to it changes nothing on the
    // screen.
    if (_serverInfo == GameServerInfo{}) return;
    if (Platform::Ui::Label* label = playerCountLabel.Get()) {
        label->SetText(labelPrefix + std::to_string(_serverInfo.PlayerCount) + labelSuffix);
    }
    // Switched on after the text is set, so the pill does not appear with its old text.
    if (Platform::Engine::GameObject* shown = view.Get()) shown->SetActive(true);
}

}  // namespace Game::Multiplayer
