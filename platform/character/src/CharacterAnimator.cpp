#include "Platform/Character/CharacterAnimator.h"

namespace Platform::Character {

void CharacterAnimator::SetMovement(float horizontal, float forward, float speed, bool moving, bool grounded) {
    Engine::Animator* animator = _animator.Get();
    if (!animator) return;
    animator->SetFloat(HorizontalMovementParameter, horizontal);
    animator->SetFloat(ForwardMovementParameter, forward);
    animator->SetFloat(SpeedParameter, speed);
    animator->SetBool(MovingParameter, moving);
    animator->SetBool(GroundedParameter, grounded);
}

void CharacterAnimator::SnapAnimator() {
    if (Engine::Animator* animator = _animator.Get()) animator->Snap();
}

}  // namespace Platform::Character
