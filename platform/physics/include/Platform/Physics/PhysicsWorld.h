#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Physics/Fwd.h"
#include "Platform/Physics/Layers.h"
#include "Platform/Physics/PhysicsWorldOptions.h"
#include "Platform/Physics/RaycastHit.h"

namespace Platform::Physics {

// The colliders of the running game and the queries on them. One world at a time is
// current, from construction to destruction (made after the engine, by whoever owns the
// engine); enabled colliders of active objects join it by themselves. It holds only the
// model: nothing here needs a display. Main thread only.
//
// Triggers: Simulate (each fixed step with AutoSimulate) reads the moved transforms,
// finds every touching pair in which at least one side is a trigger, and tells the
// ITriggerReceivers of both sides about pairs that began (OnTriggerEnter) or ended
// (OnTriggerExit) since the previous Simulate.
//
// Bodies (Rigidbody): Simulate first moves each one by a step of the engine's fixed delta
// time (nothing moves without a running engine).
class PhysicsWorld {
public:
    // Throws std::logic_error when another world is current.
    explicit PhysicsWorld(PhysicsWorldOptions options = {});
    // The colliders leave the world quietly (no exit calls).
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* TryCurrent();
    // Throws std::logic_error when there is no world.
    static PhysicsWorld& Current();

    const PhysicsWorldOptions& Options() const;
    // Colliders in the world, those without geometry included.
    int ColliderCount() const;

    // The nearest hit along the ray within maxDistance (cut to MaxRayDistance) on the
    // layers of the mask. A zero direction, a negative or NaN distance find nothing; a ray
    // that starts inside a box, sphere or capsule does not hit it.
    std::optional<RaycastHit> Raycast(Engine::Vector3 origin, Engine::Vector3 direction,
                                      float maxDistance = Engine::Mathf::Infinity,
                                      int layerMask = Layers::DefaultRaycastLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // One hit per collider (its nearest), nearest first.
    std::vector<RaycastHit> RaycastAll(Engine::Vector3 origin, Engine::Vector3 direction,
                                       float maxDistance = Engine::Mathf::Infinity,
                                       int layerMask = Layers::DefaultRaycastLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The first collider met by a capsule (its end spheres centred on point1 and point2)
    // moved along the direction within maxDistance; `ignore` is left out (a mover's own
    // body). Only contacts the capsule moves into count: one it slides along or moves away
    // from does not stop it. A zero direction, a negative or NaN distance or radius find
    // nothing.
    std::optional<RaycastHit> CapsuleCast(Engine::Vector3 point1, Engine::Vector3 point2, float radius,
                                          Engine::Vector3 direction, float maxDistance,
                                          int layerMask = Layers::DefaultRaycastLayers,
                                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                          const Collider* ignore = nullptr);

    // Colliders touching or inside the sphere or the box (half extents, rotated), each
    // once. A mesh or terrain is found where the volume meets its surface.
    std::vector<Collider*> OverlapSphere(Engine::Vector3 center, float radius, int layerMask = Layers::AllLayers,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::vector<Collider*> OverlapBox(Engine::Vector3 center, Engine::Vector3 halfExtents,
                                      Engine::Quaternion orientation = Engine::Quaternion::Identity(),
                                      int layerMask = Layers::AllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Moves the colliders whose pose or scale changed since they were last moved: each
    // collider hears of its transform's changes, so a still world reads no transform.
    void SyncTransforms();
    // The bodies' step, SyncTransforms, then the trigger contacts (see above). Ignored
    // (logged) when called from inside a trigger callback.
    void Simulate();
    // Bodies stepping in the world.
    int BodyCount() const;

private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;

    void AttachBody(Rigidbody& body);
    void DetachBody(Rigidbody& body);
    void StepBodies();

    void Attach(Collider& collider);
    // notify: the collider is still whole (OnDisable), so its trigger contacts can end
    // with calls; from its destructor they end quietly.
    void Detach(Collider& collider, bool notify);
    void Rebuild(Collider& collider);
    // A collider in the world became or stopped being a trigger.
    void TriggerChanged();

    std::unique_ptr<Impl> _impl;
};

}  // namespace Platform::Physics
