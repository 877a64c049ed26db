#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Label.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/world/api/PlayerEventArgs.h"

namespace Game::Multiplayer {

// The name above a character: its owner's display name, as plain text. The name is the
// sender's own text, so no markup of it is read and its control characters are replaced.
class PlayerNameUI final : public CompositeSubscriberNetworkComponent {
public:
    Platform::Engine::ObjectHandle<Platform::Ui::Label> playerNameLabel;

    // The text as shown: each control character (U+0000 to U+001F, U+007F to U+009F)
    // becomes U+FFFD, and invalid UTF-8 likewise.
    static std::string PlainText(std::string_view text);

    void Spawned() override;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void OnPlayerInfoUpdated(const Game::World::PlayerInfoUpdateEventArgs& update);
    NetworkObjectComponent* FindNetworkObject() const;

    std::shared_ptr<Platform::Bus::ISubscriber<Game::World::PlayerInfoUpdateEventArgs>> _subscriber;
    Platform::Engine::ObjectHandle<NetworkObjectComponent> _networkObject;
};

}  // namespace Game::Multiplayer
