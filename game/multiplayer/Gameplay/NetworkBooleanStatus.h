#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Net/NetworkRunnerHandle.h"
#include "game/multiplayer/Gameplay/BooleanStatusController.h"
#include "game/multiplayer/api/BooleanChangeEventArgs.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Multiplayer {

// A flag of one thing (ReceiverId) decided on the server from the players' votes, OR-ed.
// A vote counts only as its true sender's own living character's: one for another player's
// character, for no character, or from a character gone, is dropped (logged); a character's
// despawn takes its vote away. Clients hold no votes. In single player it does nothing.
class NetworkBooleanStatus final : public Game::World::CompositeSubscriberComponent {
public:
    std::string ReceiverId;

    bool IsTrue() const { return _controller.IsTrue(); }
    const BooleanStatusController& Controller() const { return _controller; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void OnRequest(const BooleanChangeRequestEventArgs& request);
    void OnEntitySpawn(const Game::World::EntitySpawnEventArgs& spawn);
    // Drops the votes of characters no longer in the session; whether the value changed.
    bool DropGoneVoters(const Platform::Net::NetworkRunner& runner);
    void PublishStatus();

    BooleanStatusController _controller{false, false};
    bool _isMultiplayer = false;
    Platform::Net::NetworkRunnerHandle _runner;
    std::shared_ptr<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>> _readySubscriber;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>> _spawnSubscriber;
    std::shared_ptr<Platform::Bus::ISubscriber<BooleanChangeRequestEventArgs>> _requestSubscriber;
    std::shared_ptr<Platform::Bus::IPublisher<BooleanChangeEventArgs>> _publisher;
};

}  // namespace Game::Multiplayer
