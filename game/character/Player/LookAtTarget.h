#pragma once

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector3.h"

namespace Game::Character {

// Turns a character's head towards a target: during the animator's inverse-kinematics pass
// the look-at weight rises to 1 while there is a target and falls to 0 after it was
// removed, one unit per second, and the animator is told the weight and the point.
// Sits beside the animator, whose pass asks it; the animator's layers decide whether a
// pass runs at all.
class LookAtTarget final : public Platform::Engine::Component, public Platform::Engine::IAnimatorIKHandler {
public:
    // The animator turned; its own object's when none is set by the time it wakes.
    Platform::Engine::ObjectHandle<Platform::Engine::Animator> animator;

    void SetTarget(Platform::Engine::Transform* target, Platform::Engine::Vector3 offset);
    void SetTarget(Platform::Engine::Transform* target) { SetTarget(target, {}); }
    // The target stays until the weight has faded out.
    void RemoveTarget() { _hasTarget = false; }

    bool HasTarget() const { return _hasTarget; }
    Platform::Engine::Transform* Target() const;
    float Weight() const { return _weight; }
    Platform::Engine::Vector3 Offset() const { return _offset; }
    // The point looked at: the target's position plus the offset.
    Platform::Engine::Vector3 LookAtPosition() const;

    // One step of the weight by the frame's time, then the weight and the point given to
    // the animator.
    void UpdateLookAt(float deltaTime);

    // Steps once per frame, however many of the animator's layers run a pass.
    void OnAnimatorIK(int layerIndex) override;

protected:
    void Awake() override;

private:
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _target;
    Platform::Engine::Vector3 _offset;
    float _weight = 0.0f;
    bool _hasTarget = false;
    int _steppedFrame = -1;
};

}  // namespace Game::Character
