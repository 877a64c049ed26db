#pragma once

#include <string_view>

#include "Platform/Character/Ability.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Character {

// Moves the character to a point: along the path-following ability when the character has
// one (it then lasts as long as that walk), else straight across the ground until it is
// within ArriveDistance.
class MoveTowards final : public Ability {
public:
    static constexpr std::string_view TypeName = "MoveTowards";
    std::string_view GetTypeName() const override { return TypeName; }

    // Across the ground, for the straight walk.
    float ArriveDistance = 0.1f;

    void Initialize(CharacterLocomotion& locomotion) override;
    // False when the walk could not start.
    bool MoveTowardsLocation(Engine::Vector3 location);
    Engine::Vector3 GetTarget() const { return _target; }

protected:
    void AbilityStopped(bool force) override;
    void Update() override;
    void UpdateMovement(LocomotionFrame& frame) override;

private:
    PathfindingMovement* _pathfinding = nullptr;
    Engine::Vector3 _target;
    bool _alongPath = false;
};

}  // namespace Platform::Character
