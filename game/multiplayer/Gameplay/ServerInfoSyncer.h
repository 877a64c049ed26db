#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Net/NetworkObject.h"
#include "game/multiplayer/api/GameServerInfo.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"
#include "game/multiplayer/api/IMultiplayerPlayerSpawner.h"

namespace Game::Multiplayer {

// The server's facts, replicated to every client: its version, "Host" in host mode and
// the number of players its spawner counts, written each tick on the server (the layer
// sends only what changed). A client announces the value at its spawn and each change.
class ServerInfoSyncer final : public CompositeSubscriberNetworkComponent {
public:
    static constexpr const char* PropertyName = "ServerClientInfo";

    // The version written; empty: the application's.
    std::string clientVersion;

    static void Declare(Platform::Net::NetworkObjectTypeInfo& type);

    GameServerInfo ServerClientInfo() const;
    // Server: brings the value up to date.
    void UpdateServerInfo();

    void Spawned() override;
    void FixedUpdateNetwork() override { UpdateServerInfo(); }
    void OnChanged(std::string_view property) override;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    void Publish(const GameServerInfo& info);

    std::shared_ptr<Platform::Bus::IPublisher<ServerInfoChangeEventArgs>> _publisher;
};

}  // namespace Game::Multiplayer
