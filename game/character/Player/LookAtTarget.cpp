/*
 * Eases an animator's look-at in and out. SetTarget and RemoveTarget only record what is wanted;
 * UpdateLookAt moves the weight, driven by OnAnimatorIK at most once per frame. _target and
 * _hasTarget are kept apart so that the fade-out still has a point to look at.
 */
#include "game/character/Player/LookAtTarget.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace Game::Character {

void LookAtTarget::Awake() {
    if (!animator) animator = GetGameObject().GetComponent<Platform::Engine::Animator>();
}

// The weight is left as it is, so a target set halfway through a fade-out rises again from there
// instead of starting at 0.
void LookAtTarget::SetTarget(Platform::Engine::Transform* target, Platform::Engine::Vector3 offset) {
    _target = target ? &target->GetGameObject() : nullptr;
    _offset = offset;
    _hasTarget = true;
}

Platform::Engine::Transform* LookAtTarget::Target() const {
    Platform::Engine::GameObject* target = _target.Get();
    return target ? &target->GetTransform() : nullptr;
}

Platform::Engine::Vector3 LookAtTarget::LookAtPosition() const {
    const Platform::Engine::Transform* target = Target();
    return target ? target->GetPosition() + _offset : _offset;
}

void LookAtTarget::OnAnimatorIK(int) {
    const int frame = Platform::Engine::Time::FrameCount();
    if (frame == _steppedFrame) return;
    _steppedFrame = frame;
    UpdateLookAt(Platform::Engine::Time::DeltaTime());
}

void LookAtTarget::UpdateLookAt(float deltaTime) {
    if (!_target) return;
    if (!_hasTarget) {
        // The step that brings the weight to 0 still passes that 0 to the animator; the target is
        // let go only on the step after it.
        if (_weight <= 0.0f) {
            _target.Reset();
            _offset = {};
            return;
        }
        _weight = std::max(_weight - deltaTime, 0.0f);
    } else if (_weight < 1.0f) {
        // The clamp stops an overshoot: 0.99 plus a frame of 0.02 gives 1.0, not 1.01.
        _weight = std::min(_weight + deltaTime, 1.0f);
    }
    Platform::Engine::Animator* turned = animator.Get();
    if (!turned) return;
    turned->SetLookAtWeight(_weight);
    turned->SetLookAtPosition(LookAtPosition());
}

}  // namespace Game::Character
