#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Label.h"
#include "game/multiplayer/api/GameServerInfo.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Multiplayer {

// Shows the number of players the server reports: the label reads labelPrefix, the count
// and labelSuffix, repainted when enabled, when the game becomes ready and at each server
// information received. Until the first one the label keeps its text, and the view (the
// label's panel on the HUD, content) stays as placed: hidden, so single player, which has
// no server, never shows it.
class PlayerCountDisplay : public Game::World::CompositeSubscriberComponent {
public:
    // Content.
    Platform::Engine::ObjectHandle<Platform::Ui::Label> playerCountLabel;
    std::string labelPrefix;
    std::string labelSuffix;
    // Shown at the first repaint that sets the label; none: nothing to show.
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> view;

    const GameServerInfo& ServerInfo() const { return _serverInfo; }
    void Repaint();

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnEnable() override;

private:
    std::shared_ptr<Platform::Bus::ISubscriber<ServerInfoChangeEventArgs>> _serverInfos;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>> _gameStates;
    GameServerInfo _serverInfo;
};

}  // namespace Game::Multiplayer
