#pragma once

#include "Platform/Engine/Vector3.h"

namespace Platform::Physics {

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal,  // as PhysicsWorldOptions::QueriesHitTriggers says
    Ignore,
    Collide,
};

// The settings of one physics world, with their defaults.
struct PhysicsWorldOptions {
    // Rays longer than this are cut to it. The geometry is computed in single precision:
    // along a ray this long a hit is still placed to about a thousandth of a unit, and the
    // game's worlds are a few thousand units across.
    float MaxRayDistance = 10000.0f;
    // What QueryTriggerInteraction::UseGlobal means: whether queries report triggers.
    bool QueriesHitTriggers = true;
    // Simulate at each fixed step of the running engine (when a frame loop runs as the
    // world is made); otherwise the owner calls Simulate.
    bool AutoSimulate = true;
    // Every query first reads every collider's transform. Otherwise a query reads them only
    // when none was read yet this frame (Simulate and SyncTransforms read them too), so a
    // collider moved after a query in the same frame waits for SyncTransforms.
    bool AutoSyncTransforms = false;
    // A collider that leaves the world (disabled, destroyed) while touching a trigger ends
    // the contact at once, and the other side hears OnTriggerExit, so that nothing that
    // counts what is inside a trigger keeps a collider that is gone.
    bool TriggerExitOnDisable = true;
    // Boxes get edges rounded by this radius (inside their size), which the convex
    // algorithms need; small enough not to move a hit by a visible amount.
    float BoxMargin = 0.001f;
    // What pulls the bodies that use gravity, world units per second squared.
    Engine::Vector3 Gravity{0.0f, -9.81f, 0.0f};
};

}  // namespace Platform::Physics
