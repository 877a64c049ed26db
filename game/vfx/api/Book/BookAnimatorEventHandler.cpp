/*
 * Relays a character's swipe event to the OnSwipe listeners and steers its left hand from the
 * animator's IK callback. SetReferences has to come first, since without an animator the callback
 * does nothing. SetIKWeight only stores the weight; the next OnAnimatorIK passes it on.
 */
#include "game/vfx/api/Book/BookAnimatorEventHandler.h"

namespace Game::Vfx {

using Platform::Engine::AvatarIKGoal;

void BookAnimatorEventHandler::SetReferences(Platform::Engine::Animator* animator,
                                             Platform::Engine::Transform* leftHandPosition) {
    _animator = animator;
    _leftHandPosition = leftHandPosition;
}

void BookAnimatorEventHandler::OnAnimatorIK(int) {
    Platform::Engine::Animator* animator = _animator.Get();
    if (!animator || !IsActiveAndEnabled()) return;
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, _ikWeight);
    animator->SetIKRotationWeight(AvatarIKGoal::LeftHand, _ikWeight);
    // Without a target the weights are still written, but the position goal is left as it was.
    if (const Platform::Engine::Transform* target = _leftHandPosition.Get()) {
        animator->SetIKPosition(AvatarIKGoal::LeftHand, target->GetPosition());
    }
}

void BookAnimatorEventHandler::ReceiveAnimationEvent(std::string_view name) {
    // Exact, case-sensitive match; events with other names are ignored.
    if (name == SwipeEventName) Swipe();
}

void BookAnimatorEventHandler::OnDisable() {
    if (Platform::Engine::Animator* animator = _animator.Get()) {
        animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.0f);
        animator->SetIKRotationWeight(AvatarIKGoal::LeftHand, 0.0f);
    }
}

void BookAnimatorEventHandler::OnDestroy() {
    if (Platform::Engine::Animator* animator = _animator.Get()) {
        animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.0f);
    }
}

}  // namespace Game::Vfx
