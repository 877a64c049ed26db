#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Physics/Fwd.h"

namespace Platform::Physics {

// How a force given to a body changes its motion: Force and Acceleration act over the next
// step of the world (Force divided by the mass), Impulse and VelocityChange at once
// (Impulse divided by the mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A body that moves by itself: its velocity and spin carry its object's transform at each
// step of the current physics world (Simulate), slowed by its drags and, when it uses
// gravity, pulled down. The layer gives it no contact response: it passes through other
// colliders, so a body that should rest on something is kinematic or does not use gravity.
// It steps while it is enabled and its object is active, in the world current then (a
// world made later picks up the bodies already there). Main thread only.
class Rigidbody final : public Engine::Component {
public:
    ~Rigidbody() override;

    // Kilograms, positive and finite (anything else is refused with a log line).
    float GetMass() const { return _mass; }
    void SetMass(float mass);
    // World units per second, and radians per second about the axis's direction.
    Engine::Vector3 GetVelocity() const { return _velocity; }
    void SetVelocity(Engine::Vector3 velocity);
    Engine::Vector3 GetAngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Engine::Vector3 angularVelocity);

    // A kinematic body is moved only by its transform; forces do nothing to it.
    bool IsKinematic = false;
    bool UseGravity = false;
    // Per second: the share of the speed and of the spin lost, as 1 / (1 + drag × dt).
    float Drag = 0.0f;
    float AngularDrag = 0.05f;
    // The moment of inertia divided by the mass, about any axis through the centre of mass
    // (square metres): a solid ball of radius 0.5 has 0.1.
    float InertiaPerMass = 0.1f;
    // Where the mass is centred, in the object's own space.
    Engine::Vector3 CenterOfMass;

    Engine::Vector3 GetWorldCenterOfMass() const;
    // A force (as the mode reads it) through the centre of mass: no spin.
    void AddForce(Engine::Vector3 force, ForceMode mode = ForceMode::Force);
    // A force at a point of the world: the body's motion changes as AddForce does, and it
    // spins about its centre of mass by the force's lever arm. A force or point that is not
    // finite is refused with a log line.
    void AddForceAtPosition(Engine::Vector3 force, Engine::Vector3 position, ForceMode mode = ForceMode::Force);

    // The world in which it steps, or null.
    PhysicsWorld* GetAttachedWorld() const { return _world; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // Moves the transform by one step of the world.
    void Step(float deltaTime, Engine::Vector3 gravity);
    // The velocity a mode's force gives at once, or over one step (per second).
    Engine::Vector3 Change(Engine::Vector3 force, ForceMode mode, bool& overStep) const;

    PhysicsWorld* _world = nullptr;
    float _mass = 1.0f;
    Engine::Vector3 _velocity;
    Engine::Vector3 _angularVelocity;
    // Per second, what the forces of the coming step add.
    Engine::Vector3 _pendingAcceleration;
    Engine::Vector3 _pendingAngularAcceleration;
};

}  // namespace Platform::Physics
