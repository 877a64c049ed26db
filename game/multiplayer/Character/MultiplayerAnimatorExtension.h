#pragma once

#include <memory>

#include "Platform/Net/NetworkAnimator.h"
#include "game/combat/api/ICustomAnimatorExtension.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"

namespace Game::Multiplayer {

// An AI creature's animator triggers through the session: the layer's NetworkAnimator of
// the creature's object fires them on the state authority and replicates them to every
// peer; elsewhere a trigger is not passed on (the server's arrive). Without a networked
// animator the extension reads as off and does nothing.
class MultiplayerAnimatorExtension final : public CompositeSubscriberNetworkComponent,
                                           public Game::Combat::ICustomAnimatorExtension {
public:
    bool EnableExtension() const override;
    void EnableExtension(bool enabled) override;
    void SetTrigger(std::string_view triggerName) override;
    void ResetState() override;

protected:
    void OnConstruct() override {}
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    Platform::Net::NetworkAnimator* NetworkAnimator() const;
};

}  // namespace Game::Multiplayer
