#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Physics/ColliderShape.h"
#include "Platform/Physics/Fwd.h"

namespace Platform::Physics {

// A shape on a game object that queries and triggers find. It is in the current physics
// world while it is enabled and its object is active (a world made later picks up the
// colliders already there); its pose follows its transform (position, rotation and the
// lossy scale) and its layer is its game object's layer, read at each query.
class Collider : public Engine::Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    // A trigger is passed through by nothing: it reports what touches it (ITriggerReceiver)
    // and queries see it only when they ask for triggers.
    void SetIsTrigger(bool isTrigger);

    // The world this collider is in, or null (disabled, inactive, no world).
    PhysicsWorld* GetAttachedWorld() const { return _world; }

    virtual ColliderShape GetShape() const = 0;

protected:
    Collider() = default;

    void OnEnable() override;
    void OnDisable() override;

    // A subclass calls this after a change of its geometry, so the world rebuilds it.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    PhysicsWorld* _world = nullptr;
    int _bodyIndex = -1;  // the world's slot for this collider
    bool _isTrigger = false;
};

}  // namespace Platform::Physics
