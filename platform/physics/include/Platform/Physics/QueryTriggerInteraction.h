#pragma once

namespace Platform::Physics {

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal,  // as PhysicsWorldOptions::QueriesHitTriggers says
    Ignore,
    Collide,
};

}  // namespace Platform::Physics
