#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/NetworkTransform.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"

namespace Game::Pets {

// Carries a networked pet's pose from the server, whose navigation agent walks it, to every
// other peer, whose copy only measures its way to its target: the layer's networked
// transform of the pet's object. It is the one bound to the object, or, when the pet's type
// declares the property and none is bound, one this component binds at the spawn. A type
// without the property leaves the pet where it spawned (logged at the spawn).
class PetNetworkTransform final : public Game::Multiplayer::CompositeSubscriberNetworkComponent {
public:
    // Every peer's pet type declares the pose alike.
    static void Declare(Platform::Net::NetworkObjectTypeInfo& type);
    static bool IsDeclared(const Platform::Net::NetworkObject& object);
    // From the spawn's before-spawn hook: the pose every peer places the pet at first. False
    // (nothing written) when the type carries no pose.
    static bool SetSpawnPose(Platform::Net::NetworkObject& object, Platform::Engine::Vector3 position,
                             Platform::Engine::Quaternion rotation);

    // The bound networked transform; none before the spawn and after the despawn.
    Platform::Net::NetworkTransform* Bound() const { return _networkTransform.get(); }

    void Spawned() override;
    void Despawned() override;

protected:
    void OnConstruct() override {}
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    std::shared_ptr<Platform::Net::NetworkTransform> _networkTransform;
};

}  // namespace Game::Pets
