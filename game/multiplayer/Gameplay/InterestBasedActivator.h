#pragma once

#include <vector>

#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"

namespace Game::Multiplayer {

// Shows a networked object only while the local player is interested in it: the object's
// scene object is activated when it enters the local player's interest and deactivated
// when it leaves. A dedicated server has no local player and changes nothing.
class InterestBasedActivator final : public CompositeSubscriberNetworkComponent {
public:
    void InterestEnter(Platform::Net::PlayerRef player) override { Apply(player, true); }
    void InterestExit(Platform::Net::PlayerRef player) override { Apply(player, false); }

protected:
    void OnConstruct() override {}
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    void Apply(Platform::Net::PlayerRef player, bool active);
};

}  // namespace Game::Multiplayer
