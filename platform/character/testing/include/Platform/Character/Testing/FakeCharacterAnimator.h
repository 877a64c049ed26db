#pragma once

#include "Platform/Character/ICharacterAnimator.h"

namespace Platform::Character::Testing {

// Notes what the locomotion told the animator last, and how often it was snapped.
class FakeCharacterAnimator final : public ICharacterAnimator {
public:
    void SetMovement(float horizontal, float forward, float speed, bool moving, bool grounded) override {
        Horizontal = horizontal;
        Forward = forward;
        Speed = speed;
        Moving = moving;
        Grounded = grounded;
    }
    void SnapAnimator() override { ++Snaps; }

    float Horizontal = 0.0f;
    float Forward = 0.0f;
    float Speed = 0.0f;
    bool Moving = false;
    bool Grounded = false;
    int Snaps = 0;
};

}  // namespace Platform::Character::Testing
