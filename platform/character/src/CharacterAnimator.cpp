/*
 * Passes the character's movement straight to its animator, with no damping and no stored copy, so
 * each SetMovement call writes all five parameters. Without an animator, given or on the same
 * object, both movement and snap do nothing.
 */
#include "Platform/Character/CharacterAnimator.h"

#include "Platform/Engine/GameObject.h"

namespace Platform::Character {

Engine::Animator* CharacterAnimator::GetAnimator() const {
    if (Engine::Animator* given = _animator.Get()) return given;
    return GetComponent<Engine::Animator>();
}

void CharacterAnimator::SetMovement(float horizontal, float forward, float speed, bool moving, bool grounded) {
    Engine::Animator* animator = GetAnimator();
    if (!animator) return;
    animator->SetFloat(HorizontalMovementParameter, horizontal);
    animator->SetFloat(ForwardMovementParameter, forward);
    animator->SetFloat(SpeedParameter, speed);
    animator->SetBool(MovingParameter, moving);
    animator->SetBool(GroundedParameter, grounded);
}

void CharacterAnimator::SnapAnimator() {
    if (Engine::Animator* animator = GetAnimator()) animator->Snap();
}

}  // namespace Platform::Character
