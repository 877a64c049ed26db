/*
 * Works out the followed world point afresh on each call, so it tracks a moving collider or
 * target. A live collider with bounds decides the point; without one the target's position is
 * used, and without a target the origin.
 */
#include "game/hud/api/WorldFollow/Followable3DEntityBy2D.h"

#include "Platform/Physics/Bounds.h"

namespace Game::Hud {

using Platform::Engine::Vector3;

// Fills in the object's own transform only when no target was set, so a configured target is kept.
void Followable3DEntityBy2D::Awake() {
    if (!followTarget) followTarget = &GetTransform();
}

Vector3 Followable3DEntityBy2D::GetPosition() const {
    if (const Platform::Physics::Collider* collider = followCollider.Get()) {
        if (const auto bounds = Platform::Physics::WorldBounds(*collider)) {
            const Vector3 c = bounds->Center;
            const Vector3 e = bounds->Extents;
            // Offsets run along the world axes: left is lower x, whichever way the object or
            // camera is turned. With centre (2, 1, 0) and extents (0.5, 1, 0.5), Top gives (2, 2,
            // 0) and BottomLeft (1.5, 0, 0).
            switch (colliderAnchor) {
                case ColliderAnchor::MiddleLeft:
                    return {c.x - e.x, c.y, c.z};
                case ColliderAnchor::Middle:
                    return c;
                case ColliderAnchor::MiddleRight:
                    return {c.x + e.x, c.y, c.z};
                case ColliderAnchor::TopLeft:
                    return {c.x - e.x, c.y + e.y, c.z};
                case ColliderAnchor::Top:
                    return {c.x, c.y + e.y, c.z};
                case ColliderAnchor::TopRight:
                    return {c.x + e.x, c.y + e.y, c.z};
                case ColliderAnchor::BottomLeft:
                    return {c.x - e.x, c.y - e.y, c.z};
                case ColliderAnchor::Bottom:
                    return {c.x, c.y - e.y, c.z};
                case ColliderAnchor::BottomRight:
                    return {c.x + e.x, c.y - e.y, c.z};
                // The front face is not yet agreed for this anchor: the origin, as before.
                case ColliderAnchor::MiddleFront:
                    return Vector3::Zero();
            }
            return Vector3::Zero();
        }
    }
    if (const Platform::Engine::Transform* target = followTarget.Get()) return target->GetPosition();
    return Vector3::Zero();
}

}  // namespace Game::Hud
