#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Character/PlayerInput.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/ObjectHandle.h"
#include "base/math/FloatRange.h"
#include "game/world/Cameras/CameraController.h"
#include "game/world/Cameras/ViewType.h"

namespace Game::World {

class CameraControllerHandler;

// An orbit around the character: the rotation input turns the yaw and the pitch (the
// pitch kept within PitchLimit), and the camera stands at the look offset from the
// character's anchor, turned by that rotation. A reset puts the camera straight behind the
// character.
class ThirdPersonCombat : public ViewType {
public:
    static constexpr std::string_view TypeName = "ThirdPersonCombat";
    std::string_view GetTypeName() const override { return TypeName; }

    // Degrees below and above the horizon the camera may look.
    Base::Math::FloatRange PitchLimit{-80.0f, 80.0f};
    // The anchor's height above the character's feet.
    float AnchorHeight = 1.5f;

    void Reset(Platform::Engine::Quaternion characterRotation) override;
    Platform::Engine::Quaternion Rotate(float horizontal, float vertical, bool immediate) override;
    Platform::Engine::Vector3 Move(bool immediate) override;
    Platform::Engine::Vector3 LookDirection() const override;
    float Pitch() const override { return _pitch; }
    float Yaw() const override { return _yaw; }

protected:
    ThirdPersonCombat() = default;

private:
    float _pitch = 0.0f;
    float _yaw = 0.0f;
};

// The roaming combat view with a stepped zoom from a wheel axis, rotation that may wait
// for a held button, and a look offset that eases towards its zoomed place.
// inputs: the rotation input, the zoom axis through the input handler, the frame time;
// state:  stepZoom, currentOffset, the registered zoom input event while active;
// output: the look offset and the base view's pose.
class CustomThirdPersonCombat final : public ThirdPersonCombat {
public:
    // The name of the in-process event the zoom axis raises.
    static constexpr const char* StepZoomEventId = "CustomThirdPersonCombat.StepZoom";
    static constexpr std::string_view TypeName = "CustomThirdPersonCombat";
    std::string_view GetTypeName() const override { return TypeName; }

    Platform::Engine::ObjectHandle<Platform::Character::PlayerInput> playerInput;
    std::vector<std::string> conditionalRotationInputNames;
    std::string zoomInputName = "Mouse ScrollWheel";
    // 0 switches the step zoom off.
    float stepZoomSensitivity = 0.0f;
    Base::Math::FloatRange stepZoomLimit{0.0f, 1.0f};
    float defaultStepZoom = 0.0f;
    float zoomDamping = 0.05f;
    float pitchRotationSpeed = 7.5f;
    float yawRotationSpeed = 7.5f;

    void Awake() override;
    void ChangeViewType(bool activate) override;
    void Reset(Platform::Engine::Quaternion characterRotation) override;
    Platform::Engine::Quaternion Rotate(float horizontal, float vertical, bool immediate) override;
    Platform::Engine::Vector3 Move(bool immediate) override;

    float StepZoom() const { return _stepZoom; }
    Platform::Engine::Vector3 CurrentOffset() const { return _currentOffset; }
    Platform::Engine::Vector3 DefaultLookOffset() const { return _defaultLookOffset; }

private:
    void OnStepZoom(float amount);

    float _stepZoom = 0.0f;
    Platform::Engine::Vector3 _defaultLookOffset;
    Platform::Engine::Vector3 _currentOffset;
    Platform::Engine::ObjectHandle<CameraControllerHandler> _handler;
    ActiveInputEvent* _stepZoomInputEvent = nullptr;
    Platform::Engine::EventConnection _stepZoomSubscription;
};

}  // namespace Game::World
