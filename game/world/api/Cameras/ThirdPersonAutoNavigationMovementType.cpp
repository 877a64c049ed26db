/*
 * Turns a requested location into a walk by the move-towards ability and scales the character's
 * speed by the distance left. Initialize must run first, since it fetches the abilities that the
 * other methods test for null before use. The speed is refreshed only when GetMovement is called.
 */
#include "game/world/api/Cameras/ThirdPersonAutoNavigationMovementType.h"

#include <algorithm>
#include <cmath>

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/MoveTowards.h"
#include "Platform/Character/PathfindingMovement.h"
#include "Platform/Character/SpeedChange.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

namespace Game::World {

using Platform::Engine::Vector3;

void ThirdPersonAutoNavigationMovementType::Initialize(Platform::Character::CharacterLocomotion& locomotion) {
    MovementType::Initialize(locomotion);
    _pathfinding = locomotion.GetAbility<Platform::Character::PathfindingMovement>();
    if (!_pathfinding) {
        Platform::Log::Debug::LogError("Error: The Point Click Movement Type requires a PathfindingMovement ability.");
        // On a first run this leaves _moveTowards null, so NavigateTowards and StopNavigation do
        // nothing.
        return;
    }
    _moveTowards = locomotion.GetAbility<Platform::Character::MoveTowards>();
    if (!_moveTowards) {
        Platform::Log::Debug::LogError("Error: The Point Click Movement Type requires the MoveTowards ability.");
        return;
    }
    // Optional, so its absence is not logged: the walk still starts, but AdjustSpeed returns
    // early.
    _speedChange = locomotion.GetAbility<Platform::Character::SpeedChange>();
    // Computed once, so a later change to minDistance counts only after another Initialize.
    _minDistanceSquared = minDistance * minDistance;
}

void ThirdPersonAutoNavigationMovementType::NavigateTowards(Vector3 location) {
    auto* locomotion = GetLocomotion();
    if (!locomotion || !_moveTowards) return;
    const Vector3 position = locomotion->GetTransform().GetPosition();
    if ((location - position).SqrMagnitude() < _minDistanceSquared) return;
    _moveTowards->MoveTowardsLocation(location);
}

void ThirdPersonAutoNavigationMovementType::StopNavigation() {
    if (auto* locomotion = GetLocomotion(); locomotion && _moveTowards) locomotion->TryStopAbility(*_moveTowards);
}

Vector3 ThirdPersonAutoNavigationMovementType::GetMovement(Platform::Engine::Vector2, Vector3) {
    AdjustSpeed();
    return Vector3{};
}

void ThirdPersonAutoNavigationMovementType::AdjustSpeed() {
    auto* locomotion = GetLocomotion();
    if (!locomotion || !_moveTowards || !_moveTowards->IsActive() || !_speedChange || !_pathfinding) return;
    // A range with equal ends leaves the speed change ability's values untouched.
    if (std::fabs(moveSpeed.max - moveSpeed.min) <= Tolerance) return;
    const Vector3 toGoal = _pathfinding->GetDestination() - locomotion->GetTransform().GetPosition();
    // With the defaults, a squared distance of 35 gives t = 0.25 and speed 1.25; from 140 upwards
    // t stays 1 and the speed 2.
    const float t = std::clamp(toGoal.SqrMagnitude() / runMaxSquaredDistance, 0.0f, 1.0f);
    const float speed = moveSpeed.min + (moveSpeed.max - moveSpeed.min) * t;
    _speedChange->SpeedChangeMultiplier = speed;
    _speedChange->MinValue = -speed;
    _speedChange->MaxValue = speed;
}

}  // namespace Game::World
