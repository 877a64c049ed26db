/*
 * Passes a collider's enabling, disabling, destruction and changes on to its physics world;
 * without one, nothing is notified.
 */
#include "Platform/Physics/Collider.h"

#include "Platform/Physics/PhysicsWorld.h"

namespace Platform::Physics {

Collider::~Collider() {
    // The derived part is already destroyed here, so no exit calls are requested.
    if (_world) _world->Detach(*this, false);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    if (_world) _world->TriggerChanged();
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) world->Attach(*this);
}

void Collider::OnDisable() {
    if (_world) _world->Detach(*this, true);
}

void Collider::ShapeChanged() {
    if (_world) _world->Rebuild(*this);
}

}  // namespace Platform::Physics
