#pragma once

#include <string_view>

#include "Platform/Camera/CameraBrain.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/VirtualCamera.h"
#include "game/world/Cameras/ViewType.h"

namespace Game::World {

// The camera follows the rig's brain and the controller only reads it: rotation and
// position are the brain's last output. The look direction is the character's facing
// while UsePlayerLookDirection (roaming), else the brain's.
class RigDrivenCamera final : public ViewType {
public:
    static constexpr std::string_view TypeName = "RigDrivenCamera";
    std::string_view GetTypeName() const override { return TypeName; }

    bool UsePlayerLookDirection = false;
    // Plain values nothing in the program sets.
    float pitch = 0.0f;
    float yaw = 0.0f;
    Platform::Engine::Quaternion baseCharacterRotation = Platform::Engine::Quaternion::Identity();
    float lookDirectionDistance = 0.0f;

    void Awake() override;
    Platform::Engine::Quaternion Rotate(float horizontal, float vertical, bool immediate) override;
    Platform::Engine::Quaternion LateRotate(float horizontal, float vertical, bool immediate) override {
        return Rotate(horizontal, vertical, immediate);
    }
    Platform::Engine::Vector3 Move(bool immediate) override;
    Platform::Engine::Vector3 LookPosition() const override;
    Platform::Engine::Vector3 LookDirection() const override;
    void UpdateFieldOfView(bool) override {}
    float Pitch() const override { return pitch; }
    float Yaw() const override { return yaw; }
    Platform::Engine::Quaternion BaseCharacterRotation() const override { return baseCharacterRotation; }
    float LookDirectionDistance() const override { return lookDirectionDistance; }

    Platform::Camera::CameraBrain* Brain() const { return _brain.Get(); }

private:
    const Platform::Camera::CameraBrain* LiveBrain() const;

    Platform::Engine::ObjectHandle<Platform::Camera::CameraBrain> _brain;
};

// The camera stands where one virtual camera frames it; the character's facing is where
// its player looks.
class ThirdPersonRigView final : public ViewType {
public:
    static constexpr std::string_view TypeName = "ThirdPersonRigView";
    std::string_view GetTypeName() const override { return TypeName; }

    Platform::Engine::ObjectHandle<Platform::Engine::VirtualCamera> virtualCamera;
    float pitch = 0.0f;
    float yaw = 0.0f;
    Platform::Engine::Quaternion baseCharacterRotation = Platform::Engine::Quaternion::Identity();
    float lookDirectionDistance = 0.0f;

    Platform::Engine::Quaternion Rotate(float horizontal, float vertical, bool immediate) override;
    Platform::Engine::Quaternion LateRotate(float horizontal, float vertical, bool immediate) override {
        return Rotate(horizontal, vertical, immediate);
    }
    Platform::Engine::Vector3 Move(bool immediate) override;
    Platform::Engine::Vector3 LookPosition() const override;
    Platform::Engine::Vector3 LookDirection() const override;
    float Pitch() const override { return pitch; }
    float Yaw() const override { return yaw; }
    Platform::Engine::Quaternion BaseCharacterRotation() const override { return baseCharacterRotation; }
    float LookDirectionDistance() const override { return lookDirectionDistance; }
};

// The tower view's camera: where its virtual camera frames the tower, looking along it.
class HomeTowerView final : public ViewType {
public:
    static constexpr std::string_view TypeName = "HomeTowerView";
    std::string_view GetTypeName() const override { return TypeName; }

    Platform::Engine::ObjectHandle<Platform::Engine::VirtualCamera> virtualCamera;

    Platform::Engine::Quaternion Rotate(float horizontal, float vertical, bool immediate) override;
    Platform::Engine::Vector3 Move(bool immediate) override;
    Platform::Engine::Vector3 LookDirection() const override;
};

}  // namespace Game::World
