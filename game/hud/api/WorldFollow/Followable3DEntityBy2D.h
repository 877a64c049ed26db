#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Collider.h"
#include "game/ui/api/IFollowable3DEntityBy2D.h"
#include "game/hud/api/WorldFollow/ColliderAnchor.h"

namespace Game::Hud {

// The world point screen elements follow: an anchor of a collider's bounds, else the
// follow target's position. Both are held by handles, so a collider or target that is
// gone is simply not there.
class Followable3DEntityBy2D : public Platform::Engine::Component, public Game::UI::IFollowable3DEntityBy2D {
public:
    // Content.
    Platform::Engine::ObjectHandle<Platform::Physics::Collider> followCollider;
    ColliderAnchor colliderAnchor = ColliderAnchor::Top;
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> followTarget;

    Platform::Engine::Vector3 GetPosition() const override;

protected:
    void Awake() override;
};

}  // namespace Game::Hud
