#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Collider.h"
#include "game/ui/api/IFollowable3DEntityBy2D.h"

namespace Game::Hud {

// Which point of a collider's bounds a screen element follows.
enum class ColliderAnchor {
    MiddleLeft = 0,
    Middle = 1,
    MiddleRight = 2,
    TopLeft = 3,
    Top = 4,
    TopRight = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
    MiddleFront = 9,
};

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
