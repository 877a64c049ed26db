/*
 * Sets up the networked transform that carries a pet's pose. The type is declared first, the spawn
 * pose is written before the spawn, and Spawned then picks up or makes the transform that Bound
 * returns until the despawn.
 */
#include "game/pets/Spawning/PetNetworkTransform.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

namespace Game::Pets {

void PetNetworkTransform::Declare(Platform::Net::NetworkObjectTypeInfo& type) {
    Platform::Net::NetworkTransform::Declare(type);
}

bool PetNetworkTransform::IsDeclared(const Platform::Net::NetworkObject& object) {
    // A negative index means the type does not have the property.
    return object.PropertyIndex(Platform::Net::NetworkTransform::DefaultProperty) >= 0;
}

bool PetNetworkTransform::SetSpawnPose(Platform::Net::NetworkObject& object, Platform::Engine::Vector3 position,
                                       Platform::Engine::Quaternion rotation) {
    if (!IsDeclared(object)) return false;
    Platform::Net::NetworkTransform::SetSpawnPose(object, position, rotation);
    return true;
}

void PetNetworkTransform::Spawned() {
    // Cleared first, so an early return cannot leave Bound pointing at an earlier spawn's
    // transform.
    _networkTransform.reset();
    Platform::Net::NetworkObject* object = Object();
    if (!object) return;
    // An already bound transform is preferred, so that two of them do not drive the same pose.
    for (const auto& behaviour : object->Behaviours()) {
        if (auto transform = std::dynamic_pointer_cast<Platform::Net::NetworkTransform>(behaviour)) {
            _networkTransform = transform;
            return;
        }
    }
    if (!IsDeclared(*object)) {
        Platform::Log::Debug::LogWarning("Pet " + std::to_string(object->Id()) + " of type " + object->TypeName() +
                                         " has no networked pose: it stays where it spawned on every other peer");
        return;
    }
    // Made here and started as the spawn would have: the pose written at the spawn places
    // the pet at once; a server then sends where its agent walks it, a client follows.
    _networkTransform = std::make_shared<Platform::Net::NetworkTransform>(*object, GetTransform());
    object->AddBehaviour(_networkTransform);
    _networkTransform->Spawned(*object);
}

// Only this component's reference is dropped; the object's behaviour list holds its own.
void PetNetworkTransform::Despawned() { _networkTransform.reset(); }

}  // namespace Game::Pets
