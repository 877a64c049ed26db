#pragma once

#include <string_view>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"

namespace Game::World {

class CameraController;

// One way for the character camera controller to place the camera and to say where the
// character's player looks. The controller owns its view types and keeps one active; it
// asks the active one every frame. The base behaviour keeps the camera where it stands.
class ViewType {
public:
    virtual ~ViewType() = default;
    ViewType(const ViewType&) = delete;
    ViewType& operator=(const ViewType&) = delete;

    virtual std::string_view GetTypeName() const = 0;

    // When the controller takes the view (its own object is the camera's).
    virtual void Awake() {}
    // When the view becomes the active one, and when it stops being it.
    virtual void ChangeViewType(bool activate) { (void)activate; }
    // The camera goes back to its rest behind the character, turned as given.
    virtual void Reset(Platform::Engine::Quaternion characterRotation) { (void)characterRotation; }

    virtual Platform::Engine::Quaternion Rotate(float horizontal, float vertical, bool immediate);
    virtual Platform::Engine::Quaternion LateRotate(float horizontal, float vertical, bool immediate) {
        return ViewType::Rotate(horizontal, vertical, immediate);
    }
    virtual Platform::Engine::Vector3 Move(bool immediate);
    virtual Platform::Engine::Vector3 LookPosition() const;
    virtual Platform::Engine::Vector3 LookDirection() const;
    virtual void UpdateFieldOfView(bool immediate) { (void)immediate; }
    virtual bool FirstPersonPerspective() const { return false; }

    virtual float Pitch() const { return 0.0f; }
    virtual float Yaw() const { return 0.0f; }
    virtual Platform::Engine::Quaternion BaseCharacterRotation() const {
        return Platform::Engine::Quaternion::Identity();
    }
    virtual float LookDirectionDistance() const { return 0.0f; }

    // Where the camera stands beside its pivot; the combat view eases it towards its own.
    Platform::Engine::Vector3 LookOffset{0.0f, 0.0f, 0.0f};

    CameraController* Controller() const { return _controller; }
    // The controller's character, or null.
    Platform::Engine::GameObject* Character() const;
    // The camera's own object.
    Platform::Engine::GameObject& CameraObject() const;

protected:
    ViewType() = default;

private:
    friend class CameraController;
    CameraController* _controller = nullptr;
};

}  // namespace Game::World
