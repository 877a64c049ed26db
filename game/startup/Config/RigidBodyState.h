#pragma once

#include "Platform/Json/Members.h"

namespace Game::Startup {

// A stored set of physics-body settings, copied onto a body with ApplyTo. Enumerations
// are stored as their numbers.
struct RigidBodyState {
    enum class Interpolation : int { None = 0, Interpolate = 1, Extrapolate = 2 };
    enum class CollisionDetectionMode : int {
        Discrete = 0,
        Continuous = 1,
        ContinuousDynamic = 2,
        ContinuousSpeculative = 3
    };

    float drag = 0;
    float angularDrag = 0.05f;
    Interpolation interpolation = Interpolation::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

    // Copies the four values in this order onto any body that exposes them as settable
    // members of the same names (enumerations convert by number).
    template <typename TBody>
    void ApplyTo(TBody& target) const {
        target.drag = drag;
        target.angularDrag = angularDrag;
        target.interpolation = static_cast<decltype(target.interpolation)>(interpolation);
        target.collisionDetectionMode = static_cast<decltype(target.collisionDetectionMode)>(collisionDetectionMode);
    }
};

KORVO_JSON_MEMBERS(RigidBodyState, Platform::Json::Member("drag", &RigidBodyState::drag),
                   Platform::Json::Member("angularDrag", &RigidBodyState::angularDrag),
                   Platform::Json::Member("interpolation", &RigidBodyState::interpolation),
                   Platform::Json::Member("collisionDetectionMode", &RigidBodyState::collisionDetectionMode))

}  // namespace Game::Startup
