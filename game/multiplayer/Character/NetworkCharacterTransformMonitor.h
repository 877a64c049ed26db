#pragma once

#include <memory>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Net/NetworkTransform.h"
#include "game/multiplayer/api/Character/INetworkCharacterDataMonitor.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"

namespace Game::Multiplayer {

class NetworkCharacterAuthorityInfo;

// Carries the owner's position and rotation to the server in the sync record: the owner
// writes them each poll; the server places every other player's character there, and the
// layer's networked transform carries the server's pose on to the other peers. The owner's
// own copy stops taking replicated poses (it moves itself), while a state authority's
// transform keeps sending, so a host's own character still reaches its clients.
//
// The layer's NetworkTransform is the one bound to the character's object, or, when the
// type declares its property and none is bound, one this monitor binds at the spawn.
//
// A record's rotation is normalised before use; one too near zero to have a direction
// keeps the last rotation.
class NetworkCharacterTransformMonitor final : public CompositeSubscriberNetworkComponent,
                                               public INetworkCharacterDataProvider,
                                               public INetworkCharacterDataProcessor {
public:
    // Below this length a rotation's four words carry no direction.
    static constexpr float MinRotationLength = 0.001f;

    void PopulateData(NetworkCharacterSyncData& data) override;
    void ProcessData(NetworkCharacterSyncData& data) override;

    void Spawned() override;
    void Despawned() override;

protected:
    void OnConstruct() override {}
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    // Found at each use: the template may add it after this component.
    NetworkCharacterAuthorityInfo* Authority() const;
    INetworkCharacterDataMonitor* _monitor = nullptr;
    std::shared_ptr<Platform::Net::NetworkTransform> _networkTransform;
};

}  // namespace Game::Multiplayer
