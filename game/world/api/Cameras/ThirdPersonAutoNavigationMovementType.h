#pragma once

#include <string_view>

#include "Platform/Character/MovementType.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

namespace Game::World {

// The walk to a point: the character follows its move-towards ability (along the path
// when it has one) and takes no input of its own; far from the goal it runs, near it it
// walks, through the speed-change ability when it has one.
class ThirdPersonAutoNavigationMovementType final : public Platform::Character::ThirdPersonMovementType {
public:
    static constexpr std::string_view TypeName = "ThirdPersonAutoNavigationMovementType";
    // Speeds closer than this count as one: the speed-change ability is then left alone.
    static constexpr float Tolerance = 0.001f;

    // The minimum distance required in order to move.
    float minDistance = 1.0f;
    // The speed of the character as they move towards the target (the SpeedChange ability
    // must be added to the character).
    float moveSpeedMinimum = 1.0f;
    float moveSpeedMaximum = 2.0f;
    // The character runs towards the destination when the squared distance is greater.
    float runMaxSquaredDistance = 140.0f;

    std::string_view GetTypeName() const override { return TypeName; }
    void Initialize(Platform::Character::CharacterLocomotion& locomotion) override;
    Platform::Engine::Vector3 GetMovement(Platform::Engine::Vector2 input,
                                          Platform::Engine::Vector3 lookDirection) override;

    // Starts the walk unless the character already stands within minDistance.
    void NavigateTowards(Platform::Engine::Vector3 location);

private:
    Platform::Character::PathfindingMovement* _pathfinding = nullptr;
    Platform::Character::MoveTowards* _moveTowards = nullptr;
    Platform::Character::SpeedChange* _speedChange = nullptr;
    float _minDistanceSquared = 1.0f;
};

}  // namespace Game::World
