/*
 * Supplies camera poses and look directions from the rig's brain or from a single virtual camera.
 * Each override reads its source at the time of the call and falls back to the ViewType default,
 * the camera's own transform, when that source is absent. The look direction is chosen separately
 * from the pose, so a character can face one way while the camera points another.
 */
#include "game/world/Cameras/CameraViewTypes.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Game::World {

using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;

namespace {

// The character's facing, or the camera's own without a character.
Vector3 CharacterForward(const ViewType& view) {
    // Rotating the forward axis by the character's rotation gives its facing as a direction.
    if (const auto* character = view.Character()) return character->GetTransform().GetRotation() * Vector3::Forward();
    return view.CameraObject().GetTransform().GetForward();
}

}  // namespace

// Looked up once, so the brain must already be on the camera object when the controller adopts
// this view.
void RigDrivenCamera::Awake() { _brain = CameraObject().GetComponent<Platform::Camera::CameraBrain>(); }

// Until the brain shows a virtual camera the real camera keeps its own pose, so the view
// reads that instead of a state the brain never wrote.
const Platform::Camera::CameraBrain* RigDrivenCamera::LiveBrain() const {
    const auto* brain = _brain.Get();
    return brain && brain->GetActiveVirtualCamera() ? brain : nullptr;
}

Quaternion RigDrivenCamera::Rotate(float horizontal, float vertical, bool immediate) {
    // The look input has no effect here: the rig has already decided the rotation, and the
    // arguments only pass through to the default.
    if (const auto* brain = LiveBrain()) return brain->GetState().Rotation;
    return ViewType::Rotate(horizontal, vertical, immediate);
}

Vector3 RigDrivenCamera::Move(bool immediate) {
    if (const auto* brain = LiveBrain()) return brain->GetState().Position;
    return ViewType::Move(immediate);
}

Vector3 RigDrivenCamera::LookPosition() const {
    if (const auto* brain = LiveBrain()) return brain->GetState().Position;
    return ViewType::LookPosition();
}

Vector3 RigDrivenCamera::LookDirection() const {
    // Tested before the brain, so the character's facing wins even while a virtual camera is live.
    if (UsePlayerLookDirection) return CharacterForward(*this);
    if (const auto* brain = LiveBrain()) return brain->GetState().Rotation * Vector3::Forward();
    return ViewType::LookDirection();
}

Quaternion ThirdPersonRigView::Rotate(float horizontal, float vertical, bool immediate) {
    // Reads this one camera's own state rather than the brain's output, whichever camera the brain
    // is showing.
    if (const auto* camera = virtualCamera.Get()) return camera->GetState().Rotation;
    return ViewType::Rotate(horizontal, vertical, immediate);
}

Vector3 ThirdPersonRigView::Move(bool immediate) {
    if (const auto* camera = virtualCamera.Get()) return camera->GetState().Position;
    return ViewType::Move(immediate);
}

Vector3 ThirdPersonRigView::LookPosition() const {
    if (const auto* camera = virtualCamera.Get()) return camera->GetState().Position;
    return ViewType::LookPosition();
}

// The virtual camera plays no part here; without a character the camera object's forward is used.
Vector3 ThirdPersonRigView::LookDirection() const { return CharacterForward(*this); }

Quaternion HomeTowerView::Rotate(float horizontal, float vertical, bool immediate) {
    if (const auto* camera = virtualCamera.Get()) return camera->GetState().Rotation;
    return ViewType::Rotate(horizontal, vertical, immediate);
}

Vector3 HomeTowerView::Move(bool immediate) {
    if (const auto* camera = virtualCamera.Get()) return camera->GetState().Position;
    return ViewType::Move(immediate);
}

// Follows the virtual camera's rotation, never a character. LookPosition is not overridden, so it
// stays the camera object's current position.
Vector3 HomeTowerView::LookDirection() const {
    if (const auto* camera = virtualCamera.Get()) return camera->GetState().Rotation * Vector3::Forward();
    return ViewType::LookDirection();
}

}  // namespace Game::World
