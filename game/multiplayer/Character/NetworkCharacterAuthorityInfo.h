#pragma once

#include "Platform/Character/INetworkInfo.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"

namespace Game::Multiplayer {

// The character controller's view of the session, for a networked character: the server
// decides, and the owner is the peer whose player holds the character's input authority.
// Before the character's object has spawned (and after its despawn) every answer but the
// first is false.
class NetworkCharacterAuthorityInfo final : public CompositeSubscriberNetworkComponent,
                                            public Platform::Character::INetworkInfo {
public:
    bool IsServerAuthoritative() const override { return true; }
    bool IsServer() const override;
    bool HasAuthority() const override { return IsServer() || IsLocalPlayer(); }
    bool IsLocalPlayer() const override;

protected:
    void OnConstruct() override {}
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
};

}  // namespace Game::Multiplayer
