/*
 * Walks a character to a location, along a path if it has a PathfindingMovement ability and in a
 * straight line if not. MoveTowardsLocation starts the walk and sets _alongPath, which decides
 * whether Update watches the path ability or UpdateMovement steers.
 */
#include "Platform/Character/MoveTowards.h"

#include <algorithm>

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/PathfindingMovement.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Character {

void MoveTowards::Initialize(CharacterLocomotion& locomotion) {
    Ability::Initialize(locomotion);
    _pathfinding = locomotion.GetAbility<PathfindingMovement>();
}

bool MoveTowards::MoveTowardsLocation(Engine::Vector3 location) {
    _target = location;
    // The path follower may have been added after this ability.
    if (!_pathfinding) _pathfinding = GetLocomotion().GetAbility<PathfindingMovement>();
    if (!IsActive() && !GetLocomotion().TryStartAbility(*this)) return false;
    // Set before SetDestination, so that if it fails, the StopAbility below also ends a path walk
    // still running towards an earlier target.
    _alongPath = _pathfinding != nullptr;
    if (_alongPath && !_pathfinding->SetDestination(location)) {
        StopAbility(true);
        return false;
    }
    return true;
}

void MoveTowards::AbilityStopped(bool /*force*/) {
    if (_alongPath && _pathfinding->IsActive()) GetLocomotion().TryStopAbility(*_pathfinding, true);
    _alongPath = false;
}

void MoveTowards::Update() {
    if (_alongPath && !_pathfinding->IsActive()) StopAbility(true);
}

void MoveTowards::UpdateMovement(LocomotionFrame& frame) {
    if (_alongPath) return;
    Engine::Vector3 toTarget = _target - GetLocomotion().GetTransform().GetPosition();
    toTarget.y = 0.0f;
    const float distance = toTarget.Magnitude();
    // Height is left out of the distance. This test also keeps a distance of zero away from the
    // division below, as long as ArriveDistance is not negative.
    if (distance <= ArriveDistance) {
        frame.Direction = {};
        StopAbility(true);
        return;
    }
    frame.Direction = toTarget / distance;
    // Prevents overshooting: with 0.3 left and a MaxDistance of 0.5, the limit becomes 0.3.
    frame.MaxDistance = std::min(frame.MaxDistance, distance);
}

}  // namespace Platform::Character
