#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Net/NetworkObject.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/WorldEnums.h"

namespace Game::Multiplayer {

// A networked entity that the rest of the program sees appear and disappear: on every
// peer where it exists it is placed where the spawning server asked (SpawnPosition, and
// SpawnRotation as Euler degrees), then its spawn is announced, and at its despawn the
// despawn, both as EntityPreSpawnEventArgs wrapping the entity's event and then the event
// itself. Its object's type declares NetworkProperties().
class NetworkObjectSpawnPublisher : public CompositeSubscriberNetworkComponent {
public:
    static constexpr const char* SpawnPositionProperty = "SpawnPosition";
    static constexpr const char* SpawnRotationProperty = "SpawnRotation";
    // The networked properties of a spawn-published entity, in this order.
    static std::vector<Platform::Net::NetworkPropertyInfo> NetworkProperties();

    // Read and written once the object exists in the session (the server writes them in
    // the spawn's before-spawn hook); before that, or with no object bound, they throw
    // Platform::Net::InvalidOperationException.
    Platform::Engine::Vector3 SpawnPosition() const;
    void SetSpawnPosition(Platform::Engine::Vector3 position);
    Platform::Engine::Vector3 SpawnRotation() const;
    void SetSpawnRotation(Platform::Engine::Vector3 eulerDegrees);

    // Whether this peer had input authority over the object when it spawned.
    bool IsMine() const { return _isMine; }

    void Spawned() override;
    void Despawned() override;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

    virtual void SpawnedInternal() {}
    // At SpawnPosition, rotated by SpawnRotation.
    virtual void ApplySpawnTransform();
    virtual std::shared_ptr<const Game::World::EntitySpawnEventArgs> BuildEventArgs(
        bool isMine, Game::World::EntitySpawnEventType eventType) = 0;

private:
    Platform::Net::NetworkObject& SpawnedObject() const;
    void NotifySpawnEvent(Game::World::EntitySpawnEventType eventType);

    std::shared_ptr<Platform::Bus::IPublisher<Game::World::EntityPreSpawnEventArgs>> _preSpawnPublisher;
    std::shared_ptr<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>> _spawnPublisher;
    bool _isMine = false;
    bool _announced = false;
};

}  // namespace Game::Multiplayer
