#include "game/world/api/Cameras/ThirdPersonAutoNavigationMovementType.h"

#include <algorithm>
#include <cmath>

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/MoveTowards.h"
#include "Platform/Character/PathfindingMovement.h"
#include "Platform/Character/SpeedChange.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

namespace Game::World {

using Platform::Engine::Vector3;

void ThirdPersonAutoNavigationMovementType::Initialize(Platform::Character::CharacterLocomotion& locomotion) {
    ThirdPersonMovementType::Initialize(locomotion);
    _pathfinding = locomotion.GetAbility<Platform::Character::PathfindingMovement>();
    if (!_pathfinding) {
        Platform::Log::Debug::LogError("Error: The Point Click Movement Type requires a PathfindingMovement ability.");
        return;
    }
    _moveTowards = locomotion.GetAbility<Platform::Character::MoveTowards>();
    if (!_moveTowards) {
        Platform::Log::Debug::LogError("Error: The Point Click Movement Type requires the MoveTowards ability.");
        return;
    }
    _speedChange = locomotion.GetAbility<Platform::Character::SpeedChange>();
    _minDistanceSquared = minDistance * minDistance;
}

Vector3 ThirdPersonAutoNavigationMovementType::GetMovement(Platform::Engine::Vector2, Vector3 lookDirection) {
    Platform::Character::CharacterLocomotion* locomotion = GetLocomotion();
    if (locomotion && _moveTowards && _moveTowards->IsActive() && _speedChange &&
        std::fabs(moveSpeedMaximum - moveSpeedMinimum) > Tolerance) {
        const Vector3 toGoal = _pathfinding->GetDestination() - locomotion->GetTransform().GetPosition();
        const float t = std::clamp(toGoal.SqrMagnitude() / runMaxSquaredDistance, 0.0f, 1.0f);
        const float speed = moveSpeedMinimum + (moveSpeedMaximum - moveSpeedMinimum) * t;
        _speedChange->SpeedChangeMultiplier = speed;
        _speedChange->MinValue = -speed;
        _speedChange->MaxValue = speed;
    }
    // The abilities steer the walk: the player's input moves nothing.
    return ThirdPersonMovementType::GetMovement({}, lookDirection);
}

void ThirdPersonAutoNavigationMovementType::NavigateTowards(Vector3 location) {
    Platform::Character::CharacterLocomotion* locomotion = GetLocomotion();
    if (!locomotion || !_moveTowards) return;
    const Vector3 toGoal = location - locomotion->GetTransform().GetPosition();
    if (toGoal.SqrMagnitude() < _minDistanceSquared) return;
    _moveTowards->MoveTowardsLocation(location);
}

}  // namespace Game::World
