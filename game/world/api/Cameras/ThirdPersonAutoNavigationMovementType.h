#pragma once

#include <string_view>

#include "Platform/Character/MovementType.h"
#include "Platform/Engine/Vector3.h"
#include "base/math/FloatRange.h"

namespace Game::World {

// The local character's walk to a point: no stick or key ever moves it (its input vector
// is always zero and it never turns by input); it goes by the move-towards ability along
// the character's path-following ability, running when far from the destination and
// slowing near it.
class ThirdPersonAutoNavigationMovementType final : public Platform::Character::MovementType {
public:
    static constexpr std::string_view TypeName = "ThirdPersonAutoNavigationMovementType";
    // How close the two ends of the speed range must be to count as one speed.
    static constexpr float Tolerance = 0.001f;

    // The minimum distance required in order to move.
    float minDistance = 1.0f;
    // The speed of the character as they move towards the target. The SpeedChange ability
    // must be added to the character.
    Base::Math::FloatRange moveSpeed{1.0f, 2.0f};
    // The character will run towards the destination when the squared distance is
    // greater than the specified value.
    float runMaxSquaredDistance = 140.0f;

    std::string_view GetTypeName() const override { return TypeName; }
    void Initialize(Platform::Character::CharacterLocomotion& locomotion) override;
    // Starts the walk when the location is at least minDistance away; else nothing.
    void NavigateTowards(Platform::Engine::Vector3 location);
    void StopNavigation();
    // Never turned by input: the walk turns the character towards its path.
    float GetDeltaYawRotation(Platform::Engine::Vector2) const override { return 0.0f; }
    bool FirstPersonPerspective() const override { return false; }
    // Always zero; asking sets the running speed of a walk under way.
    Platform::Engine::Vector3 GetMovement(Platform::Engine::Vector2 input,
                                          Platform::Engine::Vector3 lookDirection) override;

private:
    void AdjustSpeed();

    Platform::Character::PathfindingMovement* _pathfinding = nullptr;
    Platform::Character::MoveTowards* _moveTowards = nullptr;
    Platform::Character::SpeedChange* _speedChange = nullptr;
    float _minDistanceSquared = 1.0f;
};

}  // namespace Game::World
