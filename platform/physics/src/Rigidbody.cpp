#include "Platform/Physics/Rigidbody.h"

#include <cmath>
#include <string>
#include <utility>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Physics/PhysicsWorld.h"

namespace Platform::Physics {

namespace {

using Engine::Vector3;

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Spins below this (radians per second) leave the rotation as it is.
constexpr float MinSpin = 1e-6f;

}  // namespace

Rigidbody::~Rigidbody() {
    if (_world) _world->DetachBody(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) world->AttachBody(*this);
}

void Rigidbody::OnDisable() {
    if (_world) _world->DetachBody(*this);
}

void Rigidbody::SetMass(float mass) {
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Debug::LogError("Rigidbody.SetMass: a mass must be positive and finite, not " + std::to_string(mass),
                             this);
        return;
    }
    _mass = mass;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!IsFinite(velocity)) {
        Log::Debug::LogError("Rigidbody.SetVelocity: the velocity is not finite", this);
        return;
    }
    _velocity = velocity;
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    if (!IsFinite(angularVelocity)) {
        Log::Debug::LogError("Rigidbody.SetAngularVelocity: the angular velocity is not finite", this);
        return;
    }
    _angularVelocity = angularVelocity;
}

Vector3 Rigidbody::GetWorldCenterOfMass() const { return GetTransform().TransformPoint(CenterOfMass); }

Vector3 Rigidbody::Change(Vector3 force, ForceMode mode, bool& overStep) const {
    overStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool perMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    return perMass ? force / _mass : force;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!IsFinite(force)) {
        Log::Debug::LogError("Rigidbody.AddForce: the force is not finite", this);
        return;
    }
    if (IsKinematic) return;
    bool overStep = false;
    const Vector3 change = Change(force, mode, overStep);
    if (overStep) {
        _pendingAcceleration += change;
    } else {
        _velocity += change;
    }
}

// The same push as through the centre, and a spin of (lever arm × change) / inertia per
// mass: a velocity change dv at the arm r is an impulse m·dv, whose moment m·(r × dv)
// divided by the moment of inertia m·k gives the spin.
void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (!IsFinite(force) || !IsFinite(position)) {
        Log::Debug::LogError("Rigidbody.AddForceAtPosition: the force or its point is not finite", this);
        return;
    }
    if (IsKinematic) return;
    bool overStep = false;
    const Vector3 change = Change(force, mode, overStep);
    const Vector3 spin =
        InertiaPerMass > 0.0f ? Vector3::Cross(position - GetWorldCenterOfMass(), change) / InertiaPerMass : Vector3{};
    if (overStep) {
        _pendingAcceleration += change;
        _pendingAngularAcceleration += spin;
    } else {
        _velocity += change;
        _angularVelocity += spin;
    }
}

// Inputs: the forces added since the last step, gravity, the drags; state: the velocity and
// the spin; output: the transform moved and turned by one step.
void Rigidbody::Step(float deltaTime, Vector3 gravity) {
    const Vector3 acceleration = std::exchange(_pendingAcceleration, {});
    const Vector3 angularAcceleration = std::exchange(_pendingAngularAcceleration, {});
    if (IsKinematic || !(deltaTime > 0.0f)) return;
    _velocity += (acceleration + (UseGravity ? gravity : Vector3{})) * deltaTime;
    _angularVelocity += angularAcceleration * deltaTime;
    if (Drag > 0.0f) _velocity *= 1.0f / (1.0f + Drag * deltaTime);
    if (AngularDrag > 0.0f) _angularVelocity *= 1.0f / (1.0f + AngularDrag * deltaTime);

    Engine::Transform& transform = GetTransform();
    const Vector3 position = transform.GetPosition() + _velocity * deltaTime;
    Engine::Quaternion rotation = transform.GetRotation();
    const float spin = _angularVelocity.Magnitude();
    if (spin > MinSpin) {
        rotation = Engine::Quaternion::Normalize(
            Engine::Quaternion::AngleAxis(spin * deltaTime * Engine::Mathf::Rad2Deg, _angularVelocity / spin) *
            rotation);
    }
    transform.SetPositionAndRotation(position, rotation);
}

}  // namespace Platform::Physics
