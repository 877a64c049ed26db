#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Net/NetworkObject.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"
#include "game/multiplayer/api/ITowerBaseController.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/world/api/PlayerEventArgs.h"

namespace Game::Multiplayer {

// The owner of a networked tower base. The server writes the base's StudentId from the
// owner's checked connection (the identity its join ticket proved) as the base spawns, so
// a client can never put its tower on another student's base; the owner's own claim is
// only compared with it. Every peer announces the base ready once it knows its owner. On
// the owner's peer, walking into or out of the base asks a dedicated server to move the
// character there too.
// inputs: the owner's connection identity, StudentId's changes, the owner's base visits;
// state:  the last StudentId seen, ready, the time since the last move call;
// output: TowerBaseReadyEventArgs once per peer, the move calls, the server's teleports.
class TowerBaseController final : public CompositeSubscriberNetworkComponent, public ITowerBaseController {
public:
    static constexpr const char* StudentIdProperty = "StudentId";
    static constexpr int StudentIdCapacity = 48;
    static constexpr const char* ShareStudentIdCall = "RPC_ShareStudentId";
    static constexpr const char* UpdatePlayerPositionCall = "RPC_UpdatePlayerPositionOnServer";
    // Seconds between two move calls for leaving the base.
    static constexpr float CoolDownPeriod = 1.0f;

    // The networked type of a tower base: the spawn publisher's properties, StudentId and
    // the two calls.
    static Platform::Net::NetworkObjectTypeInfo TypeInfo(std::string typeName);

    bool IsTowerOwner(std::string_view studentId) const override;
    // The replicated owner's id; empty before it is known.
    std::string StudentId() const;
    bool IsReady() const { return _ready; }
    // Announces readiness; nothing without an IPlayerTowerBase on the object.
    void PublishTowerReadyEvent(bool isLocalPlayer);

    void Spawned() override;
    void Despawned() override;
    void Render() override;

    // The owner's peer: the base visit the local character announced.
    void OnPlayerLeavingBase(Game::World::PlayerInBaseState state);
    // A call reached this peer, from the layer's true sender.
    void OnCall(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
                std::span<const std::uint8_t> args);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void Update() override;

private:
    class CallReceiver;
    void OnShareStudentId(Platform::Net::PlayerRef source, std::span<const std::uint8_t> args);
    void OnUpdatePlayerPosition(Platform::Net::PlayerRef source, std::span<const std::uint8_t> args);
    void TryPublishReady();

    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Platform::Bus::IPublisher<Game::Tower::TowerBaseReadyEventArgs>> _readyPublisher;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::World::PlayerLeavingBaseEventArgs>> _leavingSubscriber;
    std::string _lastSeenStudentId;
    float _timeSinceLastRPC = CoolDownPeriod;
    bool _ready = false;
};

}  // namespace Game::Multiplayer
