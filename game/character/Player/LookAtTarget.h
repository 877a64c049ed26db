#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector3.h"

namespace Game::Character {

// Turns a character's head towards a target: the look-at weight rises to 1 while there is
// a target and falls to 0 after it was removed, one unit per second, and the animator's
// look-at pass reads the weight and the point.
class LookAtTarget final : public Platform::Engine::Component {
public:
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

    // One look-at pass of the frame.
    void UpdateLookAt(float deltaTime);

protected:
    void LateUpdate() override;

private:
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _target;
    Platform::Engine::Vector3 _offset;
    float _weight = 0.0f;
    bool _hasTarget = false;
};

}  // namespace Game::Character
