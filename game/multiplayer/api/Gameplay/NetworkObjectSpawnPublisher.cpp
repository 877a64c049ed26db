/*
 * Places a networked entity from its networked spawn position and rotation, then announces its
 * appearance and later its disappearance on two publishers. Spawned and Despawned both go through
 * NotifySpawnEvent, which keeps in _announced whether a spawn still awaits its despawn.
 * OnConstruct has to resolve the publishers before the object spawns, or nothing is announced.
 */
#include "game/multiplayer/api/Gameplay/NetworkObjectSpawnPublisher.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/StartGameArgs.h"
#include "game/multiplayer/api/Gameplay/MultiplayerUtilities.h"

namespace Game::Multiplayer {

std::vector<Platform::Net::NetworkPropertyInfo> NetworkObjectSpawnPublisher::NetworkProperties() {
    // Built from the same constants that the accessors below look up, so a renamed property stays
    // consistent between its declaration and its use.
    return {{SpawnPositionProperty}, {SpawnRotationProperty}};
}

Platform::Net::NetworkObject& NetworkObjectSpawnPublisher::SpawnedObject() const {
    Platform::Net::NetworkObject* object = Object();
    // Turns a missing object into an exception here, so that the four accessors need no null check
    // of their own.
    if (!object) throw Platform::Net::InvalidOperationException("The object is not spawned");
    return *object;
}

Platform::Engine::Vector3 NetworkObjectSpawnPublisher::SpawnPosition() const {
    return Platform::Net::NetworkProperty<Platform::Engine::Vector3>(SpawnedObject(), SpawnPositionProperty).Get();
}

void NetworkObjectSpawnPublisher::SetSpawnPosition(Platform::Engine::Vector3 position) {
    Platform::Net::NetworkProperty<Platform::Engine::Vector3>(SpawnedObject(), SpawnPositionProperty).Set(position);
}

Platform::Engine::Vector3 NetworkObjectSpawnPublisher::SpawnRotation() const {
    return Platform::Net::NetworkProperty<Platform::Engine::Vector3>(SpawnedObject(), SpawnRotationProperty).Get();
}

void NetworkObjectSpawnPublisher::SetSpawnRotation(Platform::Engine::Vector3 eulerDegrees) {
    Platform::Net::NetworkProperty<Platform::Engine::Vector3>(SpawnedObject(), SpawnRotationProperty).Set(eulerDegrees);
}

void NetworkObjectSpawnPublisher::OnConstruct() {
    _preSpawnPublisher = Resolver().Resolve<Platform::Bus::IPublisher<Game::World::EntityPreSpawnEventArgs>>();
    _spawnPublisher = Resolver().Resolve<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>>();
}

void NetworkObjectSpawnPublisher::Spawned() {
    // The transform comes first, so that SpawnedInternal and the listeners find the entity already
    // in place.
    ApplySpawnTransform();
    SpawnedInternal();
    // Taken once, before the announcement that passes it on. SpawnedInternal has already run by
    // now, so on a first spawn it still sees IsMine as false.
    _isMine = HasInputAuthority();
    NotifySpawnEvent(Game::World::EntitySpawnEventType::Spawned);
}

// The despawn is told as the spawn was, even if input authority moved in between.
void NetworkObjectSpawnPublisher::Despawned() {
    // False when the spawn was not announced or its despawn was already told, so a repeated call
    // does nothing.
    if (!_announced) return;
    NotifySpawnEvent(Game::World::EntitySpawnEventType::DeSpawned);
}

void NetworkObjectSpawnPublisher::ApplySpawnTransform() {
    GetGameObject().GetTransform().SetPositionAndRotation(SpawnPosition(),
                                                          Platform::Engine::Quaternion::Euler(SpawnRotation()));
}

void NetworkObjectSpawnPublisher::NotifySpawnEvent(Game::World::EntitySpawnEventType eventType) {
    // Leaving before _announced changes keeps the matching despawn silent as well.
    if (!_spawnPublisher || !_preSpawnPublisher) {
        Platform::Log::Debug::LogError(MultiplayerUtilities::TypeName(typeid(*this)) +
                                       " was not injected: its spawn is not announced.");
        return;
    }
    std::shared_ptr<const Game::World::EntitySpawnEventArgs> args = BuildEventArgs(_isMine, eventType);
    // Set ahead of the publishing, so if a listener brings about the despawn during the spawn's
    // announcement, Despawned still finds the flag set and tells it.
    _announced = eventType == Game::World::EntitySpawnEventType::Spawned;
    // Each peer's record of what it announces, which a look at the session's logs follows.
    const Platform::Net::NetworkObject* object = Object();
    // Without a bound object the line shows 0 for both the id and the player.
    Platform::Log::Debug::Log(MultiplayerUtilities::TypeName(typeid(*this)) + ": " +
                              (_announced ? "Spawned " : "DeSpawned ") + GetGameObject().GetName() + " " +
                              std::to_string(object ? object->Id() : 0U) +
                              " of Player:" + std::to_string(object ? object->InputAuthority().RawEncoded : 0U) +
                              (_isMine ? " (mine)" : " (theirs)"));
    // The wrapped announcement first, so that listeners prepare before the general one.
    _preSpawnPublisher->Publish(Game::World::EntityPreSpawnEventArgs(args));
    // Both events carry the same arguments object: the wrapper shares its ownership, and this call
    // passes a reference that args keeps alive until the method returns.
    _spawnPublisher->Publish(*args);
}

}  // namespace Game::Multiplayer
