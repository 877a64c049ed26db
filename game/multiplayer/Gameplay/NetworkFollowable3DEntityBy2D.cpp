/*
 * Replicates a server-side position and turns it into a follow point for screen elements. On the
 * state authority FixedUpdateNetwork writes the transform's position into the ServerPosition
 * property; any peer reads it back through ServerPosition. GetPosition adds the offset that
 * AnchorOffset derives from the collider's bounds. The _spawned flag, set by Spawned and cleared
 * by Despawned, guards the reads.
 */
#include "game/multiplayer/Gameplay/NetworkFollowable3DEntityBy2D.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Physics/Bounds.h"

namespace Game::Multiplayer {

using Game::Hud::ColliderAnchor;
using Platform::Engine::Vector3;

std::vector<Platform::Net::NetworkPropertyInfo> NetworkFollowable3DEntityBy2D::NetworkProperties() {
    return {{ServerPositionProperty}};
}

// The position is taken as the box's bottom centre, so middle height is one half size up and the
// top is two. With e = (0.5, 1, 0.5), TopRight gives (0.5, 2, 0) and MiddleFront gives (0, 1,
// -0.5).
Vector3 NetworkFollowable3DEntityBy2D::AnchorOffset(ColliderAnchor anchor, Vector3 e) {
    switch (anchor) {
        case ColliderAnchor::MiddleLeft:
            return {-e.x, e.y, 0.0f};
        case ColliderAnchor::Middle:
            return {0.0f, e.y, 0.0f};
        case ColliderAnchor::MiddleRight:
            return {e.x, e.y, 0.0f};
        case ColliderAnchor::TopLeft:
            return {-e.x, 2.0f * e.y, 0.0f};
        case ColliderAnchor::Top:
            return {0.0f, 2.0f * e.y, 0.0f};
        case ColliderAnchor::TopRight:
            return {e.x, 2.0f * e.y, 0.0f};
        case ColliderAnchor::BottomLeft:
            return {-e.x, 0.0f, 0.0f};
        case ColliderAnchor::Bottom:
            return {0.0f, 0.0f, 0.0f};
        case ColliderAnchor::BottomRight:
            return {e.x, 0.0f, 0.0f};
        case ColliderAnchor::MiddleFront:
            return {0.0f, e.y, -e.z};
    }
    return Vector3::Zero();
}

Vector3 NetworkFollowable3DEntityBy2D::ServerPosition() const {
    Platform::Net::NetworkObject* object = Object();
    // The property lives in the network object's state, so it is read only while both this
    // component and the object count as spawned.
    if (!_spawned || object == nullptr || !object->IsSpawned()) return Vector3::Zero();
    return Platform::Net::NetworkProperty<Vector3>(*object, ServerPositionProperty).Get();
}

Vector3 NetworkFollowable3DEntityBy2D::GetPosition() const {
    if (!_spawned) return Vector3::Zero();
    Vector3 offset = Vector3::Zero();
    if (const Platform::Physics::Collider* collider = followCollider.Get()) {
        // A collider that yields no bounds leaves the offset at zero, the same as having no
        // collider.
        if (const auto bounds = Platform::Physics::WorldBounds(*collider))
            offset = AnchorOffset(colliderAnchor, bounds->Extents);
    }
    return ServerPosition() + offset;
}

// Every server tick the object's position is what the clients measure from.
void NetworkFollowable3DEntityBy2D::FixedUpdateNetwork() {
    Platform::Net::NetworkObject* object = Object();
    if (object == nullptr || !object->HasStateAuthority()) return;
    Platform::Net::NetworkProperty<Vector3>(*object, ServerPositionProperty).Set(GetTransform().GetPosition());
}

}  // namespace Game::Multiplayer
