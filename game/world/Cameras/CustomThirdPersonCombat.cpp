/*
 * Turns look input into an orbit pose and wheel input into a zoom. The base class holds the yaw
 * and pitch that Rotate changes and that Move and LookDirection read, so a pose reflects the last
 * Rotate or Reset. The zoom takes two stages: a wheel event only moves the target offset, and each
 * Move eases the look offset towards it. Activating the view hooks up the wheel input and
 * deactivating it releases it.
 */
#include "game/world/Cameras/CustomThirdPersonCombat.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "game/world/Cameras/CameraControllerHandler.h"

namespace Game::World {

using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;

void ThirdPersonCombat::Reset(Quaternion characterRotation) {
    _yaw = characterRotation.EulerAngles().y;
    _pitch = 0.0f;
}

Quaternion ThirdPersonCombat::Rotate(float horizontal, float vertical, bool) {
    _yaw += horizontal;
    // Positive vertical input lowers the pitch. With the default limit, a pitch of 75 and an input
    // of -10 give 85, held at 80. The yaw is left to grow without a bound.
    _pitch = PitchLimit.Clamp(_pitch - vertical);
    return Quaternion::Euler(_pitch, _yaw, 0.0f);
}

Vector3 ThirdPersonCombat::Move(bool immediate) {
    const auto* character = Character();
    if (!character) return ViewType::Move(immediate);
    const Vector3 anchor = character->GetTransform().GetPosition() + Vector3::Up() * AnchorHeight;
    return anchor + Quaternion::Euler(_pitch, _yaw, 0.0f) * LookOffset;
}

Vector3 ThirdPersonCombat::LookDirection() const { return Quaternion::Euler(_pitch, _yaw, 0.0f) * Vector3::Forward(); }

void CustomThirdPersonCombat::Awake() {
    // Taken before any Move eases LookOffset; read later, it would hold a half-zoomed offset as
    // the default.
    _defaultLookOffset = LookOffset;
    _handler = CameraObject().GetComponent<CameraControllerHandler>();
}

void CustomThirdPersonCombat::ChangeViewType(bool activate) {
    ThirdPersonCombat::ChangeViewType(activate);
    if (activate) {
        _currentOffset = _defaultLookOffset;
        _stepZoom = defaultStepZoom;
    }
    if (stepZoomSensitivity <= 0.0f) return;
    auto* handler = _handler.Get();
    if (activate) {
        // The null check keeps a repeated activation from taking a second pooled event and losing
        // the first.
        if (handler && !_stepZoomInputEvent) {
            _stepZoomInputEvent = Controller()->GetPooledInputEvent();
            _stepZoomInputEvent->AxisName = zoomInputName;
            _stepZoomInputEvent->EventName = StepZoomEventId;
            handler->RegisterInputEvent(_stepZoomInputEvent);
        }
        _stepZoomSubscription =
            Controller()->SubscribeEvent(StepZoomEventId, [this](float amount) { OnStepZoom(amount); });
        return;
    }
    if (_stepZoomInputEvent) {
        // Unregistered before it goes back to the pool, so the handler does not keep an event that
        // the pool may hand out again.
        if (handler) handler->UnregisterInputEvent(_stepZoomInputEvent);
        Controller()->ReturnPooledInputEvent(_stepZoomInputEvent);
        _stepZoomInputEvent = nullptr;
    }
    _stepZoomSubscription.Disconnect();
}

void CustomThirdPersonCombat::Reset(Quaternion characterRotation) {
    ThirdPersonCombat::Reset(characterRotation);
    _currentOffset = _defaultLookOffset;
}

void CustomThirdPersonCombat::OnStepZoom(float amount) {
    // With a sensitivity of 10, an amount of 1 and a frame of 0.02 s, a step zoom of 0.5 becomes
    // 0.7; a default z of -3 then gives a target z of -2.3.
    _stepZoom = std::clamp(_stepZoom + stepZoomSensitivity * amount * Platform::Engine::Time::DeltaTime(),
                           stepZoomLimit.min, stepZoomLimit.max);
    _currentOffset.z = _defaultLookOffset.z + _stepZoom;
}

Quaternion CustomThirdPersonCombat::Rotate(float horizontal, float vertical, bool immediate) {
    // With no names listed, the input passes through unscaled: the speeds and the frame time count
    // only for conditional rotation.
    if (!conditionalRotationInputNames.empty()) {
        const auto* input = playerInput.Get();
        const bool held =
            input && std::any_of(conditionalRotationInputNames.begin(), conditionalRotationInputNames.end(),
                                 [input](const std::string& name) { return input->GetButton(name); });
        const float dt = Platform::Engine::Time::DeltaTime();
        horizontal = held ? horizontal * yawRotationSpeed * dt : 0.0f;
        vertical = held ? vertical * pitchRotationSpeed * dt : 0.0f;
    }
    return ThirdPersonCombat::Rotate(horizontal, vertical, immediate);
}

Vector3 CustomThirdPersonCombat::Move(bool immediate) {
    const float d = std::clamp(zoomDamping, 0.0f, 1.0f);
    // Closes a fixed share of the gap per call, whatever the frame time: at 0.05 a gap of 1
    // becomes 0.95, then 0.9025. A damping of 0 freezes the offset and 1 jumps to the target.
    LookOffset = LookOffset + (_currentOffset - LookOffset) * d;
    return ThirdPersonCombat::Move(immediate);
}

}  // namespace Game::World
