/*
 * Walks a character along a path found by its NavMeshAgent. SetDestination asks for the path and
 * starts the ability, UpdateMovement turns the agent's steering target into a direction, and
 * AbilityStopped clears the path however the walk ended. Only a walk that reaches its destination
 * sets _arrived and raises the arrival event.
 */
#include "Platform/Character/PathfindingMovement.h"

#include <algorithm>

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Navigation/NavMeshAgent.h"

namespace Platform::Character {

void PathfindingMovement::Initialize(CharacterLocomotion& locomotion) {
    Ability::Initialize(locomotion);
    FindAgent();
}

bool PathfindingMovement::CanStartAbility() const { return Ability::CanStartAbility() && _agent.Get() != nullptr; }

void PathfindingMovement::FindAgent() {
    if (!_agent) _agent = GetLocomotion().GetComponent<Navigation::NavMeshAgent>();
}

bool PathfindingMovement::SetDestination(Engine::Vector3 destination) {
    // Looks again for an agent added after Initialize; without one CanStartAbility refuses.
    FindAgent();
    Navigation::NavMeshAgent* agent = _agent.Get();
    if (!agent) {
        Log::Debug::LogError("PathfindingMovement: the character has no NavMeshAgent, so it cannot walk a path",
                             &GetLocomotion());
        return false;
    }
    if (!agent->SetDestination(destination)) {
        Log::Debug::LogWarning("PathfindingMovement: no path to the destination", &GetLocomotion());
        return false;
    }
    // Kept so that a refused start can restore both values. The agent's new path is dropped as
    // well, so no path is left without a walk to follow it.
    const bool wasArrived = _arrived;
    const Engine::Vector3 previous = _destination;
    _destination = destination;
    _arrived = false;
    if (IsActive() || GetLocomotion().TryStartAbility(*this)) return true;
    agent->ResetPath();
    _arrived = wasArrived;
    _destination = previous;
    return false;
}

void PathfindingMovement::AbilityStopped(bool /*force*/) {
    if (auto* agent = _agent.Get()) agent->ResetPath();
}

void PathfindingMovement::UpdateMovement(LocomotionFrame& frame) {
    Navigation::NavMeshAgent* agent = _agent.Get();
    if (!agent || !agent->HasPath()) {
        Log::Debug::LogWarning("PathfindingMovement: the path is gone; the walk stops", &GetLocomotion());
        StopAbility(true);
        return;
    }
    const Engine::Vector3 position = GetLocomotion().GetTransform().GetPosition();
    // Cleared up front, so the early returns below leave the character without a direction.
    frame.Direction = {};
    if (agent->ReachedDestination(position)) {
        _arrived = true;
        // Stopping comes before the event, so a listener can call SetDestination and start the
        // next walk without this stop ending it.
        StopAbility(true);
        _arrivedEvent.Raise();
        return;
    }
    const auto target = agent->SteeringTarget(position);
    // At the reachable end of a cut-off path: wait there until stopped.
    if (!target || agent->AtPathEnd(position)) return;
    Engine::Vector3 toTarget = *target - position;
    toTarget.y = 0.0f;
    const float distance = toTarget.Magnitude();
    // Once height is dropped, a target straight above or below has no distance left, and dividing
    // by it must be avoided.
    if (distance <= 0.0f) return;
    frame.Direction = toTarget / distance;
    // The last corner is walked onto, not past; corners before it are passed through.
    if (agent->Corners().size() == 1) frame.MaxDistance = std::min(frame.MaxDistance, distance);
}

}  // namespace Platform::Character
