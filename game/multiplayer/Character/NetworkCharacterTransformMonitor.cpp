/*
 * Feeds the character's pose into the sync record and applies received records on the server.
 * Spawning finds or creates the networked transform and then registers with the data monitor as
 * provider and change handler, the roles behind PopulateData and ProcessData; despawning withdraws
 * both. The authority info decides which peer stops receiving and which one applies a record.
 */
#include "game/multiplayer/Character/NetworkCharacterTransformMonitor.h"

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/Character/NetworkCharacterAuthorityInfo.h"

namespace Game::Multiplayer {

NetworkCharacterAuthorityInfo* NetworkCharacterTransformMonitor::Authority() const {
    return GetComponent<NetworkCharacterAuthorityInfo>();
}

void NetworkCharacterTransformMonitor::Spawned() {
    _monitor = GetComponent<INetworkCharacterDataMonitor>();
    // Cleared so that a repeated spawn searches afresh instead of keeping the transform found by
    // the previous one.
    _networkTransform.reset();
    for (const auto& behaviour : Object()->Behaviours()) {
        if (auto transform = std::dynamic_pointer_cast<Platform::Net::NetworkTransform>(behaviour)) {
            _networkTransform = transform;
            break;
        }
    }
    // The layer's networked transform, when the character's type carries one but its
    // template bound none: made here and started as the spawn would have.
    Platform::Net::NetworkObject& object = *Object();
    if (!_networkTransform && object.PropertyIndex(Platform::Net::NetworkTransform::DefaultProperty) >= 0) {
        _networkTransform = std::make_shared<Platform::Net::NetworkTransform>(object, GetTransform());
        object.AddBehaviour(_networkTransform);
        _networkTransform->Spawned(object);
    }
    // Comes after both the search and the fallback, so it covers a transform from either.
    if (_networkTransform && Authority() && Authority()->IsLocalPlayer()) _networkTransform->SetReceiving(false);
    if (_monitor) {
        _monitor->RegisterDataProvider(this);
        _monitor->RegisterDataChangeHandler(this);
    }
}

void NetworkCharacterTransformMonitor::Despawned() {
    if (_monitor) {
        _monitor->UnregisterDataProvider(this);
        _monitor->UnregisterDataChangeHandler(this);
    }
    _monitor = nullptr;
}

void NetworkCharacterTransformMonitor::PopulateData(NetworkCharacterSyncData& data) {
    const Platform::Engine::Transform& transform = GetTransform();
    data.TransformPosition = CompressedVector3::FromVector(transform.GetPosition());
    data.TransformRotation = CompressedQuaternion::FromQuaternion(transform.GetRotation());
}

void NetworkCharacterTransformMonitor::ProcessData(NetworkCharacterSyncData& data) {
    // A client, a missing authority info and the server's own player all stop here; on a host,
    // applying the record would overwrite the pose its own character has just moved to.
    if (!Authority() || !Authority()->IsServer() || Authority()->IsLocalPlayer()) return;
    Platform::Engine::Transform& transform = GetTransform();
    const Platform::Engine::Vector3 position = data.TransformPosition.ToVector();
    const Platform::Engine::Quaternion q = data.TransformRotation.ToQuaternion();
    // Dividing by the length gives a unit rotation: (0, 0, 0, 2) has length 2 and becomes (0, 0,
    // 0, 1). A NaN or infinite length fails isfinite and a length of 0 fails the minimum, so
    // neither reaches the division.
    const float length = std::sqrt(Platform::Engine::Quaternion::Dot(q, q));
    const Platform::Engine::Quaternion rotation =
        std::isfinite(length) && length >= MinRotationLength
            ? Platform::Engine::Quaternion{q.x / length, q.y / length, q.z / length, q.w / length}
            : transform.GetRotation();
    transform.SetPositionAndRotation(position, rotation);
}

}  // namespace Game::Multiplayer
