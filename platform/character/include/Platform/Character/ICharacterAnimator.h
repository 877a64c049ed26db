#pragma once

namespace Platform::Character {

// What a character's locomotion tells the animation model of the character: how it moves
// each frame, and when it was put somewhere without walking there, so that the pose jumps
// to the new state instead of blending into it.
class ICharacterAnimator {
public:
    virtual ~ICharacterAnimator() = default;

    // Local to the character: horizontal to its right, forward along its facing; speed in
    // world units per second across the ground.
    virtual void SetMovement(float horizontal, float forward, float speed, bool moving, bool grounded) = 0;
    virtual void SnapAnimator() = 0;
};

}  // namespace Platform::Character
