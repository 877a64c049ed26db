#pragma once

#include "Platform/Character/ICharacterAnimator.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"

namespace Platform::Character {

// The character's locomotion written into its animator's parameters, which the clips
// (or a procedural figure) play: the local movement and speed as floats, moving and
// grounded as bools; a snap puts the animator in its state at once. It drives the
// animator given, else the one on its own object; the locomotion takes it as its
// ICharacterAnimator.
class CharacterAnimator final : public Engine::Component, public ICharacterAnimator {
public:
    static constexpr const char* HorizontalMovementParameter = "HorizontalMovement";
    static constexpr const char* ForwardMovementParameter = "ForwardMovement";
    static constexpr const char* SpeedParameter = "Speed";
    static constexpr const char* MovingParameter = "Moving";
    static constexpr const char* GroundedParameter = "Grounded";

    void SetAnimator(Engine::Animator* animator) { _animator = animator; }
    Engine::Animator* GetAnimator() const;

    // Nothing without an animator, or once it is gone.
    void SetMovement(float horizontal, float forward, float speed, bool moving, bool grounded) override;
    void SnapAnimator() override;

private:
    Engine::ObjectHandle<Engine::Animator> _animator;
};

}  // namespace Platform::Character
