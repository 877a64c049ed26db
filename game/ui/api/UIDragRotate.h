#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/Fwd.h"
#include "Platform/Ui/EventSystemHandlers.h"

namespace Game::UI {

// Turns a 3-D preview while the pointer drags over the control: up and down about x,
// left and right about y. It can turn the preview back to where it started or to any
// rotation, at once or tweened, and keeps at most one such tween.
class UIDragRotate : public Platform::Engine::Component, public Platform::Ui::IDragHandler {
public:
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> target;
    // Degrees per unit of pointer movement.
    float rotationSpeed = 0.2f;
    float restoreTweenDuration = 0.75f;
    bool rotateX = true;
    bool rotateY = true;
    // About the target's own axes; else about the world's.
    bool local = true;

    // The target's world rotation now becomes the one Restore returns to.
    void SetTargetTransform(Platform::Engine::Transform* newTarget);
    void Restore(bool instant);
    // Stops a running tween where it is; then sets the world rotation at once, or tweens
    // to it over restoreTweenDuration.
    void SetRotation(Platform::Engine::Quaternion rotation, bool instant);
    // Local or world Euler angles as `local` says; a running tween goes on.
    void ForceRotation(Platform::Engine::Vector3 eulerAngles);
    // Turns the target back to `reference` only when it is more than maxAngle degrees
    // away from it.
    void ClampBasedOnReference(Platform::Engine::Quaternion reference, float maxAngle, bool instant);

    Platform::Engine::Quaternion InitialRotation() const { return _initialRotation; }
    bool IsRotationTweening() const { return _rotationTween != nullptr; }

    void OnDrag(Platform::Ui::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    void StopTween();

    Platform::Engine::Quaternion _initialRotation = Platform::Engine::Quaternion::Identity();
    std::shared_ptr<Platform::Tween::Tween> _rotationTween;
};

}  // namespace Game::UI
